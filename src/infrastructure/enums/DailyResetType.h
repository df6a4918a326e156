#pragma once

#include "engine/data/Enum.h"

namespace game {

// A pending daily reset.
// clang-format off
#define ANVIL_DAILY_RESET_TYPE(X) \
    X(MetaBossTickets, 0)
ANVIL_ENUM(DailyResetType, ANVIL_DAILY_RESET_TYPE)
// clang-format on

}  // namespace game
