#pragma once

#include "engine/data/Enum.h"

namespace game {

// An effect template of the effect registry.
#define ANVIL_EFFECT_ID(X) X(None, 0)
ANVIL_ENUM(EffectId, ANVIL_EFFECT_ID)

}  // namespace game
