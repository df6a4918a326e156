#pragma once

#include "engine/data/Enum.h"

namespace game {

// A battle effect of arena equipment.
// clang-format off
#define ANVIL_EQUIP_PROPERTY_TYPE(X) \
    X(Stun, 0) X(Dodge) X(Combo) X(Regeneration) X(HealthSteal) X(CriticalDamage) X(Poison) \
    X(Bleeding)
ANVIL_ENUM(EquipPropertyType, ANVIL_EQUIP_PROPERTY_TYPE)
// clang-format on

}  // namespace game
