#pragma once

#include "engine/scene/Component.h"

namespace game {

struct DataScene;

// On the HUD renovate button: hides the button in a level whose record asks for it.
class RenovateButton : public engine::Component {
public:
    void Inject(const engine::Resolver& resolver) override;

protected:
    void Start() override;

private:
    const DataScene* _dataScene = nullptr;
};

}  // namespace game
