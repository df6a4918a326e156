#pragma once

#include "engine/data/Enum.h"

namespace game {

// What the arena does once it has loaded.
// clang-format off
#define ANVIL_ADDITIVE_ACTION_ID(X) \
    X(None, 0) X(Meta) X(ShowMetaForgePanel) X(ShowMetaSkillsPanel)
ANVIL_ENUM(AdditiveActionId, ANVIL_ADDITIVE_ACTION_ID)
// clang-format on

}  // namespace game
