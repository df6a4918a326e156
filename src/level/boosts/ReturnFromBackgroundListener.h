#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace game {

// Lets a plain service hear the app come back from the background: it runs its action then.
class ReturnFromBackgroundListener : public engine::Component {
public:
    std::function<void()> Returned;

protected:
    void OnApplicationPause(bool paused) override {
        if (!paused && Returned)
            Returned();
    }
};

}  // namespace game
