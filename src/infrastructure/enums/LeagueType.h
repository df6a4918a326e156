#pragma once

#include "engine/data/Enum.h"

namespace game {

// The name of a league as shown; the league's index is its position in the league data.
// clang-format off
#define ANVIL_LEAGUE_TYPE(X) \
    X(Bronze, 0) X(Silver) X(Gold) X(Diamond)
ANVIL_ENUM(LeagueType, ANVIL_LEAGUE_TYPE)
// clang-format on

}  // namespace game
