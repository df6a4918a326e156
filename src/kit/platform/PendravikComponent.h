#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace kit {

class Pendravik;

// The platform library's component on its kept object "[Pendravik]": counts frames for the ping,
// and tells the library when the app leaves and comes back. The library's routines run on it.
class PendravikComponent : public engine::Component {
public:
    void Setup(std::weak_ptr<Pendravik> library) { library_ = std::move(library); }

protected:
    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool paused) override;

private:
    std::weak_ptr<Pendravik> library_;
};

}  // namespace kit
