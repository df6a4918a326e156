#pragma once

#include "engine/resources/Sprite.h"
#include "infrastructure/enums/SpriteId.h"

namespace game {

class SpriteExtensions {
public:
    // The shared sprite of that id; none when there is none.
    static const engine::Sprite* Get(SpriteId id);
};

}  // namespace game
