/*
 * Ties the level arithmetic to one wardrobe item: the step comes from its rarity, the level from
 * its progress record, and salvaged items are summed into the total that SetNextProgress later
 * stores.
 */
#include "level/wardrobe/ItemLevelSystem.h"

#include "infrastructure/shared/GameProperties.h"

namespace game {

// The base is built before item_, so it reads the item before the move empties the parameter. No
// item gives step 0 and level 1.
ItemLevelSystem::ItemLevelSystem(DataItemPtr item)
    : ItemLevelSystemBase(item ? StepOf(item->RarityType()) : 0, item ? item->Level() : 1),
      item_(std::move(item)) {}

float ItemLevelSystem::StepOf(RarityType rarity) {
    const ItemRareData* row = GameProperties::Items().Find(rarity);
    return row ? row->MaxLevelProgress : 0;
}

ItemProgressDataBase* ItemLevelSystem::DataProgress() const {
    return item_ ? item_->ItemProgressData() : nullptr;
}

float ItemLevelSystem::GetNextProgress(const std::vector<DataItemPtr>& salvage) {
    float total = 0;
    for (const DataItemPtr& item : salvage) {
        if (!item)
            continue;
        const game::ItemProgressData* own = item->ItemProgressData();
        // A salvaged item with cost 50 and progress 20 adds 70; with 30 on the upgraded item the
        // total is 100.
        total += item->ProgressCost() + (own ? own->Progress : 0);
    }
    if (const ItemProgressDataBase* own = DataProgress())
        total += own->Progress;
    StoreNextProgress(total);
    return total;
}

}  // namespace game
