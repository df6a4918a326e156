/*
 * Turns a list of resource paths into upgrade records, reading each path as a tagged JSON file and
 * resolving its references before it joins the result.
 */
#include "level/upgrades/UpgradeRecords.h"

#include <fmt/format.h>

#include "engine/core/Console.h"
#include "engine/resources/ResourceStore.h"
#include "level/upgrades/DataUpgrade.h"

namespace game {

std::vector<std::shared_ptr<DataUpgrade>> UpgradeRecords::Load(engine::ResourceStore& resources,
                                                               const std::vector<std::string>& paths) {
    std::vector<std::shared_ptr<DataUpgrade>> upgrades;
    for (const std::string& path : paths) {
        // A null read and a record of another type both end as null here.
        auto record = std::dynamic_pointer_cast<DataUpgrade>(resources.ReadTagged(path + ".json"));
        if (!record) {
            engine::Console::LogError(fmt::format(
                "UpgradeRecords: '{}' holds no menu upgrade; the upgrades after it move up a place", path));
            continue;
        }
        // The result is not checked: a record with an unresolved sprite or template still keeps
        // its place in the list.
        record->ResolveReferences(resources);
        upgrades.push_back(std::move(record));
    }
    return upgrades;
}

}  // namespace game
