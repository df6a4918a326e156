#pragma once

#include <vector>

#include "engine/resources/RecordTypes.h"
#include "infrastructure/enums/ChestType.h"
#include "infrastructure/enums/ItemType.h"
#include "infrastructure/enums/RarityType.h"

namespace engine {
class IRandom;
}

namespace game {

// One rarity row of a chest: its weight and the wardrobe items it can give.
struct DataChestProperties {
    RarityType Type = RarityType::Common;
    int Chance = 0;
    std::vector<ItemType> dataItems;
    bool isBlueprint = false;

    template <class V>
    void Visit(V& v) {
        v("Type", Type);
        v("Chance", Chance);
        v("dataItems", dataItems);
        v("isBlueprint", isBlueprint);
    }
};

// A chest: how many items it draws and its weighted rows.
class DataChest : public engine::TaggedRecord {
public:
    game::ChestType ChestType = game::ChestType::Small_Box;
    int Count = 1;
    std::vector<DataChestProperties> Properties;

    // Count draws: a row by weight, then an item of the row. A row without items gives nothing.
    std::vector<ItemType> GetItems(engine::IRandom& random) const;

    template <class V>
    void Visit(V& v) {
        v("ChestType", ChestType);
        v("Count", Count);
        v("Properties", Properties);
    }
};

}  // namespace game
