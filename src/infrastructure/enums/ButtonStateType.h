#pragma once

#include "engine/data/Enum.h"

namespace game {

// The look of a switchable button.
// clang-format off
#define ANVIL_BUTTON_STATE_TYPE(X) \
    X(None, 0) X(Active) X(Inactive) X(Stop) X(Start)
ANVIL_ENUM(ButtonStateType, ANVIL_BUTTON_STATE_TYPE)
// clang-format on

}  // namespace game
