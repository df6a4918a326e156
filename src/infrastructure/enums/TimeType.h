#pragma once

#include "engine/data/Enum.h"

namespace game {

// The phase of a saved timer.
// clang-format off
#define ANVIL_TIME_TYPE(X) \
    X(None, 0) X(Start) X(Main) X(Countdown)
ANVIL_ENUM(TimeType, ANVIL_TIME_TYPE)
// clang-format on

}  // namespace game
