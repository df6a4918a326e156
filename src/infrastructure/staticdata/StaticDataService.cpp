/*
 * Reads keyed records from the resource store during construction and then answers lookups from
 * memory. The constructor fills one folder per key type and afterwards collects the core level
 * names, which are handed to GameExtensions instead of being kept here. An accepted load ends as
 * one pair of key type and records in kinds_, and the lookup templates of the header reach it
 * through Find. Content errors are logged and the entry or load concerned is skipped.
 */
#include "infrastructure/staticdata/StaticDataService.h"

#include <fmt/format.h>

#include "engine/core/Console.h"
#include "engine/resources/ResourceStore.h"
#include "infrastructure/scenes/DataRenovate.h"
#include "infrastructure/shared/GameExtensions.h"
#include "infrastructure/staticdata/StaticDataKinds.h"

namespace game {

StaticDataService::StaticDataService(engine::ResourceStore& resources) : resources_(resources) {
    ForEachStaticDataKind([this]<typename TKey>(std::string_view folder) { Load<TKey>(folder); });
    LoadCoreLevels();
}

void StaticDataService::LoadCoreLevels() {
    std::vector<std::string> levels;
    for (const std::string& entry : resources_.Manifest(AssetPath::DataCoreLevels)) {
        const std::string file = std::string(AssetPath::DataCoreLevels) + "/" + entry + ".json";
        // The cast gives null for a null record as well as for one of another class, so both are
        // left out with the same error line.
        if (dynamic_cast<const DataRenovate*>(resources_.ReadTagged(file).get())) {
            levels.push_back(entry);
        } else {
            engine::Console::LogError(fmt::format(
                "StaticDataService: the core level '{}' is no renovation record; it is left out", entry));
        }
    }
    GameExtensions::SetCoreLevels(std::move(levels));
}

void StaticDataService::LoadKind(std::type_index key, std::string_view keyName, std::string_view folder) {
    // Checked before anything is read, so a refused load leaves the first records and the pointers
    // handed out to them untouched.
    if (Find(key)) {
        engine::Console::LogError(
            fmt::format("StaticDataService: the records keyed by {} are loaded already; '{}' is ignored",
                        keyName, folder));
        return;
    }
    Records records;
    for (auto& r : resources_.LoadTagged<IStaticDataBase>(folder)) {
        // Lookups compare only the key number within a kind, so a record of another enumeration
        // with an equal number would otherwise be found by mistake.
        if (r->KeyType() != key) {
            engine::Console::LogError(
                fmt::format("StaticDataService: a record of '{}' is keyed by {}, not by {}", folder,
                            r->KeyTypeName(), keyName));
            continue;
        }
        records.push_back(std::move(r));
    }
    // Stored even when no record was accepted: the key type then counts as loaded and a later
    // folder for it is refused.
    kinds_.emplace_back(key, std::move(records));
}

// The result points into kinds_, so a later load that grows the vector can invalidate it.
const StaticDataService::Records* StaticDataService::Find(std::type_index key) const {
    for (const auto& [type, records] : kinds_) {
        if (type == key)
            return &records;
    }
    return nullptr;
}

void StaticDataService::ReportWrongClass(const IStaticDataBase& record) {
    engine::Console::LogError(fmt::format("StaticDataService: the record {} {} is not of the asked class",
                                          record.KeyTypeName(), record.KeyName()));
}

void StaticDataService::ReportDuplicate(const IStaticDataBase& record) {
    engine::Console::LogError(
        fmt::format("StaticDataService: the key {} {} is found twice; the first is kept",
                    record.KeyTypeName(), record.KeyName()));
}

}  // namespace game
