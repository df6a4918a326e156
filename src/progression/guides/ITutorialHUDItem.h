#pragma once

#include "engine/math/Vector.h"
#include "infrastructure/enums/TutorialType.h"

namespace game {

// A HUD element a guide step can point at: the guide reveals the step's part of it, then points at
// its position.
class ITutorialHUDItem {
public:
    virtual ~ITutorialHUDItem() = default;
    virtual void Show(TutorialType step) = 0;
    // World position to point at.
    virtual engine::Vector3 Position() const = 0;
};

}  // namespace game
