#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace game {

// Pairs of transforms by index: Move puts each movement object on its target.
class MoveToTargetPos : public engine::Component {
public:
    std::vector<engine::Handle<engine::Transform>> Targets;
    std::vector<engine::Handle<engine::Transform>> MovementObjects;

    // Pairs beyond the shorter list, and pairs with a side gone, are left alone.
    void Move();
};

}  // namespace game
