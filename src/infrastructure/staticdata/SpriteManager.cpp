#include "infrastructure/staticdata/SpriteManager.h"

#include <fmt/format.h>

#include "engine/core/Console.h"
#include "engine/data/Dictionary.h"
#include "engine/resources/ResourceStore.h"
#include "infrastructure/staticdata/AssetPath.h"
#include "infrastructure/staticdata/DataSprites.h"

namespace game {

namespace {

struct Registry {
    engine::ResourceStore* resources = nullptr;
    bool loaded = false;
    engine::Dictionary<SpriteId, const engine::Sprite*> sprites;
};

Registry& State() {
    static Registry registry;
    return registry;
}

void Load(Registry& r) {
    r.loaded = true;
    if (!r.resources)
        return;
    DataSprites data;
    if (!r.resources->LoadRecord(AssetPath::DataSprites, data))
        return;
    for (const DataSprite& entry : data.Sprites) {
        if (r.sprites.Contains(entry.SpriteId)) {
            engine::Console::LogError(
                fmt::format("SpriteManager: the sprite id {} is listed twice; the first is kept",
                            engine::EnumToString(entry.SpriteId)));
            continue;
        }
        const engine::Sprite* sprite = r.resources->FindSprite(entry.Sprite);
        if (!sprite) {
            engine::Console::LogError(fmt::format("SpriteManager: no sprite named '{}' for {}", entry.Sprite,
                                                  engine::EnumToString(entry.SpriteId)));
            continue;
        }
        r.sprites.TryAdd(entry.SpriteId, sprite);
    }
}

}  // namespace

void SpriteManager::SetSource(engine::ResourceStore* resources) {
    Registry& r = State();
    r.resources = resources;
    r.loaded = false;
    r.sprites.Clear();
}

const engine::Sprite* SpriteManager::GetSprite(SpriteId id) {
    Registry& r = State();
    if (!r.loaded)
        Load(r);
    const engine::Sprite* const* found = r.sprites.Find(id);
    return found ? *found : nullptr;
}

}  // namespace game
