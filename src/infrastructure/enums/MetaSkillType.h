#pragma once

#include "engine/data/Enum.h"

namespace game {

// A skill of the arena.
// clang-format off
#define ANVIL_META_SKILL_TYPE(X) \
    X(Dexterity, 0) X(Health) X(Strength) X(Electric_Shock) X(Fireball) X(Healing) X(Forge) \
    X(Free_Gems) X(Free_Ingot)
ANVIL_ENUM(MetaSkillType, ANVIL_META_SKILL_TYPE)
// clang-format on

}  // namespace game
