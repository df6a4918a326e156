/*
 * Forwards a sprite lookup by id to SpriteManager's static function.
 */
#include "infrastructure/helpers/SpriteExtensions.h"

#include "infrastructure/staticdata/SpriteManager.h"

namespace game {

const engine::Sprite* SpriteExtensions::Get(SpriteId id) {
    return SpriteManager::GetSprite(id);
}

}  // namespace game
