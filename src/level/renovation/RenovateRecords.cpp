/*
 * Loads in two steps: the tagged record is read first, then the names and paths it holds are
 * resolved into sprites and requirement objects on that same record. Callers receive it as const,
 * so the filling is done before it is returned.
 */
#include "level/renovation/RenovateRecords.h"

#include <fmt/format.h>

#include <string>

#include "engine/core/Console.h"
#include "engine/resources/ResourceStore.h"
#include "infrastructure/scenes/DataRenovate.h"
#include "progression/renovation/MainTask.h"

namespace game {

namespace {

const engine::Sprite* FindPicture(engine::ResourceStore& resources, std::string_view path,
                                  const std::string& name) {
    // An empty name means no picture and logs nothing; only a name that finds no sprite is
    // reported.
    if (name.empty())
        return nullptr;
    const engine::Sprite* sprite = resources.FindSprite(name);
    if (!sprite)
        engine::Console::LogError(
            fmt::format("RenovateRecords: the picture '{}' of '{}' is in no sprite sheet", name, path));
    return sprite;
}

}  // namespace

std::shared_ptr<const DataRenovate> RenovateRecords::Load(engine::ResourceStore& resources,
                                                          std::string_view path, engine::Engine* engine) {
    auto record = std::dynamic_pointer_cast<DataRenovate>(resources.ReadTagged(std::string(path) + ".json"));
    // The cast gives null both for a null result and for a record of another type, so this one
    // test covers both.
    if (!record) {
        engine::Console::LogError(fmt::format("RenovateRecords: '{}' holds no renovation record", path));
        return nullptr;
    }
    record->BeforeSprite = FindPicture(resources, path, record->Before);
    record->AfterSprite = FindPicture(resources, path, record->After);
    for (const std::string& taskPath : record->TaskPaths) {
        auto task = std::dynamic_pointer_cast<MainTask>(resources.ReadTagged(taskPath + ".json"));
        if (!task) {
            engine::Console::LogError(fmt::format(
                "RenovateRecords: the requirement '{}' of '{}' is no requirement record; it is left out",
                taskPath, path));
            // After a skip, positions in Tasks and TaskPaths no longer match: if the second of
            // three paths fails, the third path's requirement directly follows the first's.
            continue;
        }
        // Set before the move below, which leaves the local pointer empty.
        task->World = engine;
        record->Tasks.push_back(std::move(task));
    }
    return record;
}

}  // namespace game
