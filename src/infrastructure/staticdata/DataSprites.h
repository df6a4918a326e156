#pragma once

#include <string>
#include <vector>

#include "infrastructure/enums/SpriteId.h"

namespace game {

// One shared sprite: its id and the name of the sprite in the sprite sheets.
struct DataSprite {
    game::SpriteId SpriteId = game::SpriteId::None;
    std::string Sprite;

    template <class V>
    void Visit(V& v) {
        v("SpriteId", SpriteId);
        v("Sprite", Sprite);
    }
};

// The shared sprites of the sprite registry; each id at most once.
struct DataSprites {
    std::vector<DataSprite> Sprites;

    template <class V>
    void Visit(V& v) {
        v("Sprites", Sprites);
    }
};

}  // namespace game
