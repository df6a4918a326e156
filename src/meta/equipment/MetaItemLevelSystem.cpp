/*
 * Adds up the progress an item would reach if the listed items were spent on it, on top of the
 * base class's level thresholds.
 */
#include "meta/equipment/MetaItemLevelSystem.h"

namespace game {

// The base is initialised before item_, so the level is read before the pointer is moved from. A
// null item counts as level 1.
MetaItemLevelSystem::MetaItemLevelSystem(DataEquipPtr item)
    : ItemLevelSystemBase(kMaxProgress, item ? item->Level() : 1), item_(std::move(item)) {}

ItemProgressDataBase* MetaItemLevelSystem::DataProgress() const {
    return item_ ? item_->ItemProgressData() : nullptr;
}

float MetaItemLevelSystem::GetNextProgress(const std::vector<DataEquipPtr>& items) {
    float total = 0;
    if (const ItemProgressDataBase* own = DataProgress())
        total = own->Progress;
    for (const DataEquipPtr& item : items) {
        if (!item)
            continue;
        // An item without a record adds only its cost. With own progress 20, an item of cost 10
        // and progress 5, and one of cost 10 without a record, the total is 45.
        const MetaItemProgressData* record = item->ItemProgressData();
        total += item->ProgressCost() + (record ? record->Progress : 0);
    }
    StoreNextProgress(total);
    return total;
}

}  // namespace game
