#pragma once

#include "engine/data/Enum.h"

namespace game {

// A skill of the main game.
// clang-format off
#define ANVIL_SKILL_TYPE(X) \
    X(Kind_Heart, 0) X(Favorite_Product) X(Ad_Value) X(Investor_Luck) X(Time_Extender) X(Quick_Talk) \
    X(Ad_Duration) X(Generosity) X(Bedtime) X(Run) X(Generous_King) X(Starting_Capital)
ANVIL_ENUM(SkillType, ANVIL_SKILL_TYPE)
// clang-format on

}  // namespace game
