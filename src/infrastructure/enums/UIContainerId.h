#pragma once

#include "engine/data/Enum.h"

namespace game {

// A window layer under the UI root; None lets the caller choose.
#define ANVIL_UI_CONTAINER_ID(X) X(Low, 0) X(Normal) X(High) X(None) X(VeryHigh) X(HUD)
ANVIL_ENUM(UIContainerId, ANVIL_UI_CONTAINER_ID)

}  // namespace game
