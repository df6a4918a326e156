#pragma once

#include <vector>

#include "level/wardrobe/DataItem.h"
#include "level/wardrobe/ItemLevelSystemBase.h"

namespace game {

// The level arithmetic of one owned wardrobe item, with its rarity's step.
class ItemLevelSystem : public ItemLevelSystemBase {
public:
    explicit ItemLevelSystem(DataItemPtr item);

    ItemProgressDataBase* DataProgress() const override;
    // Each salvaged item's cost and own progress, then the upgraded item's own progress; kept as
    // the total SetNextProgress stores.
    float GetNextProgress(const std::vector<DataItemPtr>& salvage);

    // The step of a rarity; 0 for a rarity without a row.
    static float StepOf(RarityType rarity);

private:
    DataItemPtr item_;
};

}  // namespace game
