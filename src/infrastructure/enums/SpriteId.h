#pragma once

#include "engine/data/Enum.h"

namespace game {

// A shared sprite of the sprite registry.
// clang-format off
#define ANVIL_SPRITE_ID(X) \
    X(None, 0) X(BoostInst) X(BoostPerf) X(SmallBox) X(BigBox) X(EventBox) X(Gold) X(Crystal) \
    X(EventGold) X(Plus) X(ArrowUp) X(Clock) X(Ingot) X(GoldCrop) X(CrystalCrop) X(IngotCrop) \
    X(EventGoldCrop) X(MiddleBox) X(ShiedCrop)
ANVIL_ENUM(SpriteId, ANVIL_SPRITE_ID)
// clang-format on

}  // namespace game
