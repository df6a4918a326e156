/*
 * Adds up the property chances of a set of items, by type. CountedProperties first picks the
 * properties that count, and both item-based totals start from it, so the rarity rule lives in one
 * place. The overload that takes properties sums what it is given without that test.
 */
#include "meta/stats/EquipChanceCalculator.h"

#include <algorithm>

#include "meta/equipment/DataEquip.h"

namespace game {

std::vector<EquipProperty> EquipChanceCalculator::CountedProperties(std::span<const DataEquip* const> items) {
    std::vector<EquipProperty> counted;
    for (const DataEquip* item : items) {
        if (!item)
            continue;
        for (const EquipProperty& property : item->Properties()) {
            // A property of the item's own rarity counts; a higher one is left out.
            if (property.RarityType() <= item->RarityType())
                counted.push_back(property);
        }
    }
    return counted;
}

engine::Dictionary<EquipPropertyType, float> EquipChanceCalculator::CalculateTotalChances(
    std::span<const DataEquip* const> items) const {
    const std::vector<EquipProperty> counted = CountedProperties(items);
    return CalculateTotalChances(counted);
}

engine::Dictionary<EquipPropertyType, float> EquipChanceCalculator::CalculateTotalChances(
    std::span<const EquipProperty> properties) const {
    engine::Dictionary<EquipPropertyType, float> chances;
    for (const EquipProperty& property : properties) {
        if (float* sum = chances.Find(property.PropertyType()))
            *sum += property.Chance();
        else
            chances.TryAdd(property.PropertyType(), property.Chance());
    }
    return chances;
}

std::vector<EquipProperty> EquipChanceCalculator::CalculateTotalEquipProperties(
    std::span<const DataEquip* const> items) const {
    std::vector<EquipProperty> totals;
    for (const EquipProperty& property : CountedProperties(items)) {
        auto it = std::find_if(totals.begin(), totals.end(), [&](const EquipProperty& p) {
            return p.PropertyType() == property.PropertyType();
        });
        // The first property of a type fixes the place and the rarity; later ones add only their
        // chance, so 5 then 10 gives one entry of 15 even if the second has another rarity.
        if (it == totals.end())
            totals.emplace_back(property.RarityType(), property.PropertyType(), property.Chance());
        else
            *it = EquipProperty(it->RarityType(), it->PropertyType(), it->Chance() + property.Chance());
    }
    return totals;
}

}  // namespace game
