/*
 * Answers from the saved game data whether an upgrade is affordable or already bought, records a
 * purchase there by Index, and looks up the icon. Index must be assigned before IsCompleted or
 * Upgrade is called, as both rely on it.
 */
#include "level/upgrades/DataUpgrade.h"

#include <algorithm>

#include "engine/core/Console.h"
#include "engine/resources/ResourceStore.h"
#include "infrastructure/save/SaveLoadService.h"

namespace game {

bool DataUpgrade::CanByu() const {
    // Having exactly the price is enough.
    return SaveLoadService::Storage().MoneyData.Money >= _price;
}

bool DataUpgrade::IsCompleted() const {
    const std::vector<int>& bought = SaveLoadService::Storage().UpgradeData.Upgrades;
    return std::find(bought.begin(), bought.end(), Index) != bought.end();
}

void DataUpgrade::Upgrade() {
    SaveLoadService::Storage().UpgradeData.Upgrades.push_back(Index);
    // Raised after the index is stored, so a handler that asks IsCompleted gets true.
    events_.upgraded.Raise();
}

bool DataUpgrade::ResolveReferences(engine::ResourceStore& resources) {
    // An empty name is valid and means no icon; only a name that finds no sprite fails.
    iconSprite_ = _icon.empty() ? nullptr : resources.FindSprite(_icon);
    if (!iconSprite_ && !_icon.empty()) {
        engine::Console::LogError("DataUpgrade: the icon '" + _icon + "' is in no sprite sheet");
        return false;
    }
    return true;
}

}  // namespace game
