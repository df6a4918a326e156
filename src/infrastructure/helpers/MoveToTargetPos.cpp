/*
 * Copies world positions from targets to their paired objects; rotation and scale stay as they
 * are.
 */
#include "infrastructure/helpers/MoveToTargetPos.h"

#include <algorithm>

namespace game {

void MoveToTargetPos::Move() {
    const size_t count = std::min(Targets.size(), MovementObjects.size());
    for (size_t i = 0; i < count; ++i) {
        engine::Transform* target = Targets[i].Get();
        engine::Transform* moved = MovementObjects[i].Get();
        if (target && moved)
            moved->SetPosition(target->Position());
    }
}

}  // namespace game
