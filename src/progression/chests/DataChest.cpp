/*
 * Rolls a chest's contents; draws are independent, so an item can come twice and the result can be
 * shorter than Count.
 */
#include "progression/chests/DataChest.h"

#include "engine/core/Random.h"

namespace game {

std::vector<ItemType> DataChest::GetItems(engine::IRandom& random) const {
    std::vector<ItemType> items;
    if (Properties.empty())
        return items;
    for (int i = 0; i < Count; ++i) {
        float total = 0;
        for (const DataChestProperties& row : Properties)
            total += static_cast<float>(row.Chance);
        // Weights 70, 25 and 5 with Value() at 0.8 give t = 80: the first row takes off 70, and 10
        // is below 25, so the second row is picked.
        float t = total * random.Value();
        // Stands when no row catches t, as through rounding or when all weights are 0.
        const DataChestProperties* picked = &Properties.back();
        for (const DataChestProperties& row : Properties) {
            if (t < static_cast<float>(row.Chance)) {
                picked = &row;
                break;
            }
            t -= static_cast<float>(row.Chance);
        }
        if (picked->dataItems.empty())
            continue;
        const int index = random.Range(0, static_cast<int>(picked->dataItems.size()));
        items.push_back(picked->dataItems[static_cast<size_t>(index)]);
    }
    return items;
}

}  // namespace game
