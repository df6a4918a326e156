#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace game {

class UIManager;

// On a unit template: where the filling timer widget above the unit goes.
class TimerInfo : public engine::Component {
public:
    engine::Handle<engine::Transform> Target;

    void Inject(const engine::Resolver& resolver) override;

    // Opens the TimerWidget window in the layer its record names and, when it is a timer widget,
    // fills it over that many seconds above the target.
    void CreateTimer(float seconds);

private:
    UIManager* uiManager_ = nullptr;
};

}  // namespace game
