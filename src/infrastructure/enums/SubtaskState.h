#pragma once

#include "engine/data/Enum.h"

namespace game {

// The state of a sub-task, a daily reward or a league task.
// clang-format off
#define ANVIL_SUBTASK_STATE(X) \
    X(Progress, 0) X(Reward) X(Complete) X(None)
ANVIL_ENUM(SubtaskState, ANVIL_SUBTASK_STATE)
// clang-format on

}  // namespace game
