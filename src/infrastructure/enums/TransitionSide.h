#pragma once

#include "engine/data/Enum.h"

namespace game {

// The screen edge a sliding HUD element comes in from.
#define ANVIL_TRANSITION_SIDE(X) X(RightToCenter, 0) X(LeftToCenter) X(UpToCenter) X(DownToCenter)
ANVIL_ENUM(TransitionSide, ANVIL_TRANSITION_SIDE)

}  // namespace game
