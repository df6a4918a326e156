#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "infrastructure/enums/EquipmentType.h"
#include "infrastructure/enums/ItemContainer.h"
#include "infrastructure/enums/RarityType.h"
#include "infrastructure/save/records/ItemProgressData.h"
#include "infrastructure/staticdata/IStaticData.h"
#include "meta/effects/EquipProperty.h"
#include "meta/equipment/DataEquipItem.h"
#include "meta/stats/Stats.h"

namespace game {

// One arena equipment type: its wear slot, base stats (level 1, Common), icon, model and battle-effect
// properties. The loaded records are never changed; an owned item is a copy with its saved progress
// attached.
class DataEquip : public IStaticData<EquipmentType> {
public:
    ItemContainer Container() const { return _itemContainer; }
    EquipmentType ItemType() const { return Type; }
    const game::Stats& BaseStats() const { return _stats; }
    const std::string& Icon() const { return _icon; }
    const game::DataEquipItem& DataEquipItem() const { return _equipItem; }
    const std::vector<EquipProperty>& Properties() const { return _properties; }

    // The attached progress, read at each call: a record of the save or the item's own; none for a
    // loaded record. Never keep it: the save's lists grow and shrink.
    MetaItemProgressData* ItemProgressData() const;
    // A record of the item's own (another player's items, previews).
    void SetItemProgressData(const MetaItemProgressData& record);
    // The record at this place of the save's owned items; whoever changes those lists keeps the places
    // of the items they hold right.
    void SetSavedPlace(ItemContainer slot, size_t index);
    bool IsSaved() const { return saved_.has_value(); }
    // The place in the save's list of its slot; none for an item with a record of its own.
    std::optional<size_t> SavedIndex() const {
        return saved_ ? std::optional<size_t>(saved_->index) : std::nullopt;
    }
    // Keeps a copy of the attached record and lets go of the save (a removed item may still be shown).
    void DetachProgressData();

    game::RarityType RarityType() const;
    int Level() const;
    bool IsWorn() const;
    // The base stats scaled by the attached rarity and level.
    game::Stats Stats() const { return GetStats(RarityType(), Level()); }
    game::Stats GetStats(game::RarityType rarity, int level) const {
        return _stats.GetUpdatedStats(rarity, level);
    }
    // What the item adds to another's progress when it is consumed.
    float ProgressCost() const { return static_cast<float>(Level() * 20); }

    template <class V>
    void Visit(V& v) {
        v("Type", Type);
        v("itemContainer", _itemContainer);
        v("stats", _stats);
        v("icon", _icon);
        v("equipItem", _equipItem);
        v("properties", _properties);
    }

private:
    struct SavedPlace {
        ItemContainer slot;
        size_t index;
    };

    ItemContainer _itemContainer = ItemContainer::None;
    game::Stats _stats{{Stat(StatType::Health, 0), Stat(StatType::Damage, 0), Stat(StatType::Dexterity, 0)}};
    std::string _icon;
    game::DataEquipItem _equipItem;
    std::vector<EquipProperty> _properties;

    std::optional<SavedPlace> saved_;
    std::shared_ptr<MetaItemProgressData> own_;
};

using DataEquipPtr = std::shared_ptr<DataEquip>;

}  // namespace game
