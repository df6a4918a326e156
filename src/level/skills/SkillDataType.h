#pragma once

#include "engine/data/Enum.h"

namespace game {

// How a skill's value is shown.
// clang-format off
#define ANVIL_SKILL_DATA_TYPE(X) \
    X(Multiplier, 0) X(Percent) X(Money)
ANVIL_ENUM(SkillDataType, ANVIL_SKILL_DATA_TYPE)
// clang-format on

}  // namespace game
