#pragma once

#include "engine/data/Enum.h"

namespace game {

// The sub-container of every window layer, by world: the level, the arena, or both.
#define ANVIL_UI_CONTAINER_DIFF_ID(X) X(Main, 0) X(Meta) X(General)
ANVIL_ENUM(UIContainerDiffId, ANVIL_UI_CONTAINER_DIFF_ID)

}  // namespace game
