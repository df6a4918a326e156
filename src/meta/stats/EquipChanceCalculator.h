#pragma once

#include <span>
#include <vector>

#include "engine/data/Dictionary.h"
#include "meta/effects/EquipProperty.h"

namespace game {

class DataEquip;

// Sums the property chances of items: an item's property counts once the item has reached the
// property's rarity. A type no counted property has is absent.
class EquipChanceCalculator {
public:
    engine::Dictionary<EquipPropertyType, float> CalculateTotalChances(
        std::span<const DataEquip* const> items) const;
    engine::Dictionary<EquipPropertyType, float> CalculateTotalChances(
        std::span<const EquipProperty> properties) const;
    // One property per type in order of first appearance, with the first one's rarity and the summed
    // chance.
    std::vector<EquipProperty> CalculateTotalEquipProperties(std::span<const DataEquip* const> items) const;

private:
    static std::vector<EquipProperty> CountedProperties(std::span<const DataEquip* const> items);
};

}  // namespace game
