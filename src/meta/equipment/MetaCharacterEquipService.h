#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/data/Dictionary.h"
#include "infrastructure/enums/ItemContainer.h"
#include "meta/equipment/DataEquip.h"
#include "meta/stats/EquipChanceCalculator.h"

namespace game {

class MetaCharacterStatsService;
class MetaUIManager;
class StaticDataService;

// The arena inventory: the owned items slot by slot, rebuilt from the save when the arena (or a boss
// scene) starts, and the questions about the hero's worn items: their stats, chances and power.
class MetaCharacterEquipService {
public:
    using SlotItems = std::vector<DataEquipPtr>;

    MetaCharacterEquipService(MetaUIManager* uiManager, StaticDataService& staticDataService,
                              MetaCharacterStatsService& statsService);

    // Rebuilds the inventory from the saved items; a slot already built stays as it is. The hero's
    // stats are applied again after each slot.
    void Init();
    const engine::Dictionary<ItemContainer, SlotItems>& Items() const { return _items; }
    MetaCharacterStatsService& StatsService() const { return _statsService; }

    // The static record of the type; none without one.
    const DataEquip* GetItem(EquipmentType type) const;
    // A new copy of the type's record with a record of its own (the given one, else level 1, Common,
    // not worn); none without a static record. Nothing is added to the inventory.
    DataEquipPtr GetItem(EquipmentType type, const MetaItemProgressData* record) const;

    // Re-apply the hero's stats from the worn items, then OnEquipItemChanged with the item (may be none).
    void Equip(const DataEquipPtr& item);
    void UnEquip(const DataEquipPtr& item);

    // Slot by slot in inventory order.
    std::vector<DataEquipPtr> GetEquippedItems() const;
    DataEquipPtr GetEquippedItem(ItemContainer slot) const;
    std::vector<Stats> GetEquippedStats() const;

    engine::Dictionary<EquipPropertyType, float> GetPropertiesChances() const;
    engine::Dictionary<EquipPropertyType, float> GetPropertiesChances(
        const std::vector<DataEquipPtr>& items) const;
    std::vector<EquipProperty> GetEquipProperties() const;
    double GetPropertiesChancesSum() const;
    double GetPropertiesChancesSum(const std::vector<DataEquipPtr>& items) const;
    double GetPropertiesChancesSum(std::span<const EquipProperty> properties) const;

    const Stats& GetStats() const;
    Stats GetStats(const std::vector<Stats>& itemStats) const;

    // The hero's power: its current stats' sum plus a tenth of the worn items' chances.
    double CalculateGeneralStatValue() const;
    double CalculateGeneralStatValue(const Stats& stats, const std::vector<DataEquipPtr>& items) const;
    double CalculateGeneralStatValue(const Stats& stats, std::span<const EquipProperty> properties) const;

    engine::Event<const DataEquipPtr&>& OnEquipItemChanged() { return onEquipItemChanged_; }

private:
    // The power's factor is the single-precision 0.1.
    static constexpr double kPowerFactor = 0.1f;

    void ApplyStats();
    static std::vector<const DataEquip*> Raw(const std::vector<DataEquipPtr>& items);
    static double Sum(const engine::Dictionary<EquipPropertyType, float>& chances);

    MetaUIManager* _uiManager;
    StaticDataService& _staticDataService;
    MetaCharacterStatsService& _statsService;
    EquipChanceCalculator _equipChanceCalculator;
    engine::Dictionary<ItemContainer, SlotItems> _items;
    engine::Event<const DataEquipPtr&> onEquipItemChanged_;
};

}  // namespace game
