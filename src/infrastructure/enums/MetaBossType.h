#pragma once

#include "engine/data/Enum.h"

namespace game {

// An arena boss.
// clang-format off
#define ANVIL_META_BOSS_TYPE(X) \
    X(Spider_King, 0) X(Kali_Temple) X(Brass_Guardian)
ANVIL_ENUM(MetaBossType, ANVIL_META_BOSS_TYPE)
// clang-format on

}  // namespace game
