#pragma once

#include "engine/resources/Sprite.h"
#include "infrastructure/enums/SpriteId.h"

namespace engine {
class ResourceStore;
}

namespace game {

// The shared sprites by id, read from the DataSprites record the first time one is asked for.
class SpriteManager {
public:
    // Where the record and the sprites are read from; forgets what was loaded. Null in tests that
    // want none.
    static void SetSource(engine::ResourceStore* resources);

    // None for an id the record does not list or whose sprite is missing. An id listed twice keeps
    // its first sprite and logs an error.
    static const engine::Sprite* GetSprite(SpriteId id);
};

}  // namespace game
