#pragma once

#include "engine/math/Vector.h"

namespace game {

// The filling timer window a unit shows above itself (the TimerWidget window).
class ITimerWidget {
public:
    virtual ~ITimerWidget() = default;
    // Fills over that many seconds, standing at the world position.
    virtual void Init(float seconds, engine::Vector3 worldPosition) = 0;
};

}  // namespace game
