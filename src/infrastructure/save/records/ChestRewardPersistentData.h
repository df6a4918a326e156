#pragma once

#include <utility>
#include <vector>

#include "infrastructure/enums/ChestType.h"
#include "infrastructure/enums/ItemType.h"

namespace game {

// An unopened chest and its rolled items. In the file the record is named with a Cyrillic first
// letter; only its members ("ChestType", "Items") appear in the JSON. Both are set once, by the
// constructor (the reader fills them through Visit).
class ChestRewardPersistentData {
public:
    ChestRewardPersistentData() = default;
    ChestRewardPersistentData(game::ChestType chestType, std::vector<game::ItemType> items)
        : chestType_(chestType), items_(std::move(items)) {}

    game::ChestType ChestType() const { return chestType_; }
    const std::vector<game::ItemType>& Items() const { return items_; }

    friend bool operator==(const ChestRewardPersistentData&, const ChestRewardPersistentData&) = default;

    template <class V>
    void Visit(V& v) {
        v("ChestType", chestType_);
        v("Items", items_);
    }

private:
    game::ChestType chestType_ = game::ChestType::Small_Box;
    std::vector<game::ItemType> items_;
};

}  // namespace game
