#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace game {

// On a unit template: where the filling timer widget above the unit goes.
class TimerInfo : public engine::Component {
public:
    engine::Handle<engine::Transform> Target;

    // Shows the timer widget for that many seconds above the target. The widget is a window and
    // is opened here once the window manager exists.
    void CreateTimer(float seconds);
};

}  // namespace game
