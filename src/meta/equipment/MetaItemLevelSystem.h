#pragma once

#include <vector>

#include "level/wardrobe/ItemLevelSystemBase.h"
#include "meta/equipment/DataEquip.h"

namespace game {

// The level arithmetic of one arena item: the same thresholds for every rarity.
class MetaItemLevelSystem : public ItemLevelSystemBase {
public:
    static constexpr float kMaxProgress = 100;

    explicit MetaItemLevelSystem(DataEquipPtr item);

    ItemProgressDataBase* DataProgress() const override;
    // The item's own progress plus each listed item's cost and own progress; kept as the total that
    // SetNextProgress stores.
    float GetNextProgress(const std::vector<DataEquipPtr>& items);

private:
    DataEquipPtr item_;
};

}  // namespace game
