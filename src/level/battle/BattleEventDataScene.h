#pragma once

#include <vector>

#include "engine/core/Object.h"

namespace game {

class CustomerTarget;
class Enemy;

// What a battle level hands to its services besides its DataScene; filled from the scene file.
struct BattleEventDataScene {
    // In scene order; the last frames the battle camera when no enemy lives.
    std::vector<engine::Handle<Enemy>> Enemies;
    // Percent of the total workshop profit one tap deals.
    float TapDamagePercent = 1;
    // The camera counts as in the battle area beyond this z.
    float BattleZoneValue = 0;
    float CameraOffsetZ = -8;
    std::vector<engine::Handle<CustomerTarget>> WarriorTargets;
};

}  // namespace game
