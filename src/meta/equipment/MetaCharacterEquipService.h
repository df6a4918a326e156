#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/data/Dictionary.h"
#include "infrastructure/enums/ItemContainer.h"
#include "infrastructure/utils/ReactiveList.h"
#include "meta/equipment/DataEquip.h"
#include "meta/stats/EquipChanceCalculator.h"

namespace engine {
class RectTransform;
}

namespace game {

class MetaCharacterStatsService;
class MetaUIManager;
class StaticDataService;
class WindowBase;
struct UserItemsData;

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
    // Picked in the merge or upgrade popup.
    ReactiveList<DataEquipPtr>& SelectedItems() { return _selectedItems; }
    bool Owns(const DataEquipPtr& item) const;

    // The static record of the type; none without one.
    const DataEquip* GetItem(EquipmentType type) const;
    // A new copy of the type's record with a record of its own (the given one, else level 1, Common,
    // not worn); none without a static record. Nothing is added to the inventory.
    DataEquipPtr GetItem(EquipmentType type, const MetaItemProgressData* record) const;

    // Appended to its slot and to the save, not worn; no event. None for a type without a record.
    DataEquipPtr AddNewItem(EquipmentType type, const MetaItemProgressData* record);
    // From its slot and the save; an item not owned changes nothing.
    void RemoveItem(const DataEquipPtr& item);
    // The only worn item of its slot.
    void WearItem(const DataEquipPtr& item);
    // Leaves the slot empty.
    void TakeOffItem(const DataEquipPtr& item);

    // Re-apply the hero's stats from the worn items, then OnEquipItemChanged with the item (may be none).
    void Equip(const DataEquipPtr& item);
    void UnEquip(const DataEquipPtr& item);

    // Slot by slot in inventory order.
    std::vector<DataEquipPtr> GetEquippedItems() const;
    DataEquipPtr GetEquippedItem(ItemContainer slot) const;
    std::vector<Stats> GetEquippedStats() const;
    // Another player's worn items from its profile entries, and their stats. An entry without a
    // record or with an unknown rarity is left out, with a line.
    std::vector<Stats> GetEquippedStats(std::span<const UserItemsData> entries,
                                        std::vector<DataEquipPtr>& items) const;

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

    // The item that merging the picked items (or the given ones) would make; not owned.
    DataEquipPtr GetMergeItem(const DataEquipPtr& first) const;
    DataEquipPtr GetMergeItem(const std::vector<DataEquipPtr>& items) const;
    // Sources that are not exactly rarity + 4 owned items of one type and rarity below Ultimate are
    // refused with a line. Returns the new item.
    DataEquipPtr Merge(const DataEquipPtr& first);
    DataEquipPtr Merge(const std::vector<DataEquipPtr>& items);
    // The merge rule: the next rarity, worn when a source was, the level the sources' mean rounded up.
    MetaItemProgressData NewMergeProgressData(const DataEquip& first, const std::vector<DataEquipPtr>& items,
                                              EquipmentType& type) const;
    static bool HasEquipItem(const std::vector<DataEquipPtr>& items);
    // Runs of rarity + 4 items of one type and rarity, highest rarity first.
    std::vector<std::vector<DataEquipPtr>> GetItemsForFusion() const;
    static std::vector<std::vector<DataEquipPtr>> SplitIntoFusionGroups(const std::vector<DataEquipPtr>& items,
                                                                        size_t n);
    bool CanAutoMerge() const { return !GetItemsForFusion().empty(); }
    void AutoMerge();
    // Consumes the picked items into the item, whose progress the popup has stored.
    void Upgrade(const DataEquipPtr& item);
    static int MergeSize(RarityType rarity) { return static_cast<int>(rarity) + 4; }

    // The windows; none while the same window is open or without a window manager.
    void ItemSelected(const DataEquipPtr& item);
    void SelectItem(const DataEquipPtr& item);
    void RemoveItemPanel();
    WindowBase* CreateItemInfoPanel(const DataEquipPtr& item);
    WindowBase* CreateUpgradePopup(const DataEquipPtr& item);
    WindowBase* CreateMergePopup();
    // The hero's own stats and chances.
    WindowBase* CreateStatInfoPanel();
    WindowBase* CreateStatInfoPanel(const Stats& stats, const engine::Dictionary<EquipPropertyType, float>& chances);
    // A second call for the same rectangle hides the tooltip; another rectangle moves it.
    void CreateStatInfoHelper(const engine::Handle<engine::RectTransform>& button, const std::string& text);
    void RemoveStatHelperWidget(WindowBase* widget);
    // Expires with the service, for windows that may outlive the arena's context.
    std::weak_ptr<MetaCharacterEquipService> WeakSelf() {
        return std::shared_ptr<MetaCharacterEquipService>(lifetime_, this);
    }

    engine::Event<const DataEquipPtr&>& OnEquipItemChanged() { return onEquipItemChanged_; }
    engine::Event<const DataEquipPtr&>& Weared() { return weared_; }
    engine::Event<const DataEquipPtr&>& Removed() { return removed_; }
    engine::Event<const DataEquipPtr&>& Selected() { return selected_; }
    engine::Event<const DataEquipPtr&>& Upgraded() { return upgraded_; }
    engine::Event<const DataEquipPtr&>& Merged() { return merged_; }

private:
    // The power's factor is the single-precision 0.1.
    static constexpr double kPowerFactor = 0.1f;

    void ApplyStats();
    // Points the slot's items at their saved records again after the saved list changed.
    void Rebind(ItemContainer slot);
    bool IsMergeable(const std::vector<DataEquipPtr>& items) const;
    engine::Dictionary<ItemContainer, std::vector<MetaItemProgressData>>& Saved() const;
    static std::vector<const DataEquip*> Raw(const std::vector<DataEquipPtr>& items);
    static double Sum(const engine::Dictionary<EquipPropertyType, float>& chances);

    MetaUIManager* _uiManager;
    StaticDataService& _staticDataService;
    MetaCharacterStatsService& _statsService;
    EquipChanceCalculator _equipChanceCalculator;
    engine::Dictionary<ItemContainer, SlotItems> _items;
    ReactiveList<DataEquipPtr> _selectedItems;
    std::shared_ptr<char> lifetime_ = std::make_shared<char>();
    engine::Event<const DataEquipPtr&> onEquipItemChanged_;
    engine::Event<const DataEquipPtr&> weared_;
    engine::Event<const DataEquipPtr&> removed_;
    engine::Event<const DataEquipPtr&> selected_;
    engine::Event<const DataEquipPtr&> upgraded_;
    engine::Event<const DataEquipPtr&> merged_;
};

}  // namespace game
