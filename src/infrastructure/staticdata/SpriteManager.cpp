/*
 * Serves shared sprites from one lazily filled table: the first GetSprite after SetSource runs
 * Load, and later ones only look up the id.
 */
#include "infrastructure/staticdata/SpriteManager.h"

#include <fmt/format.h>

#include "engine/core/Console.h"
#include "engine/resources/ResourceStore.h"
#include "infrastructure/staticdata/AssetPath.h"
#include "infrastructure/staticdata/DataSprites.h"
#include "infrastructure/staticdata/LazyIdRegistry.h"

namespace game {

namespace {

using Registry = LazyIdRegistry<SpriteId, engine::Sprite>;

void Load(engine::ResourceStore& resources, Registry& r) {
    DataSprites data;
    // The registry marks itself loaded before calling this, so a failed read leaves the table
    // empty until SetSource is called again.
    if (!resources.LoadRecord(AssetPath::DataSprites, data))
        return;
    for (const DataSprite& entry : data.Sprites) {
        const engine::Sprite* sprite = resources.FindSprite(entry.Sprite);
        // A missing sprite is logged here only while its id is free. If the id is taken, Add logs
        // the duplicate instead, so one entry never logs both.
        if (!sprite && !r.Contains(entry.SpriteId)) {
            engine::Console::LogError(fmt::format("SpriteManager: no sprite named '{}' for {}", entry.Sprite,
                                                  engine::EnumToString(entry.SpriteId)));
            continue;
        }
        r.Add(entry.SpriteId, sprite, "sprite");
    }
}

Registry& State() {
    static Registry registry("SpriteManager", Load);
    return registry;
}

}  // namespace

void SpriteManager::SetSource(engine::ResourceStore* resources) {
    State().SetSource(resources);
}

const engine::Sprite* SpriteManager::GetSprite(SpriteId id) {
    return State().Get(id);
}

}  // namespace game
