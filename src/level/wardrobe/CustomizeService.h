#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/data/Dictionary.h"
#include "engine/di/Lifecycle.h"
#include "infrastructure/enums/ItemContainer.h"
#include "infrastructure/enums/ItemType.h"
#include "infrastructure/enums/RarityType.h"
#include "infrastructure/enums/WindowId.h"
#include "infrastructure/utils/ReactiveList.h"
#include "level/wardrobe/DataItem.h"

namespace game {

class CraftItemPanel;
class ItemInfoPanel;
class ItemUpgradePopup;
class StaticDataService;
class UIManager;
struct Boost;
struct GeneralData;
struct UserItemsData;

// The wardrobe of the level: the owned items built from the save, new items, wearing and taking
// off, crafting, salvage upgrades, the staff boost records and the wardrobe's windows. Every owned
// item but a tutorial item carries the very progress record the save holds, so its changes are the
// save's.
class CustomizeService : public engine::ITickable {
public:
    using SlotItems = std::vector<DataItemPtr>;

    // Without a window manager no window opens.
    CustomizeService(StaticDataService& staticData, UIManager* uiManager = nullptr);

    // The owned items from the save. A saved item without a record is left out, with a line, and
    // stays in the save.
    void Init();
    void Tick() override {}
    // Expires with the service, for components that may outlive the level's context.
    std::weak_ptr<CustomizeService> WeakSelf() { return std::shared_ptr<CustomizeService>(lifetime_, this); }

    // By wear slot in the save's slot order; a slot's items in owned order.
    const engine::Dictionary<ItemContainer, SlotItems>& Items() const { return items_; }
    // The items chosen for salvage in the upgrade popup.
    ReactiveList<DataItemPtr>& SelectedItems() { return selectedItems_; }

    engine::Event<const DataItemPtr&>& Weared() { return weared_; }
    engine::Event<const DataItemPtr&>& Removed() { return removed_; }
    engine::Event<const DataItemPtr&>& Selected() { return selected_; }
    // Upgraded by salvage, or crafted.
    engine::Event<const DataItemPtr&>& Upgraded() { return upgraded_; }

    // The static record; none when the type has none.
    const DataItem* GetItem(ItemType type) const;
    // A new owned item, saved unless it is a tutorial item; none for a type without a record.
    DataItemPtr AddNewItem(ItemType type, bool isTutorialItem);
    DataItemPtr AddNewItem(const DataItem& record, bool isTutorialItem);
    // Saved, neither a blueprint nor a tutorial item.
    DataItemPtr AddNewItemDebug(const DataItem& record);
    // One of every record.
    void CreateAllItems();
    // The first type in enumeration order whose record has the slot and the rarity; None for none.
    ItemType GetRandomItem(ItemContainer container, RarityType rarity) const;

    // One entry per ingredient: its type while an owned plain item of it is left for it, else None.
    std::vector<ItemType> CheckCraft(const std::vector<ItemType>& ingredients) const;
    // Uses up one owned plain item per ingredient and makes the blueprint a plain item; nothing
    // unless every ingredient is owned.
    void CraftItem(const std::vector<ItemType>& needed, const DataItemPtr& blueprint);
    // Removes the selected items, whose progress the caller has stored into the item; nothing for
    // a tutorial item or an empty selection.
    void Upgrade(const DataItemPtr& item);
    // From its slot and from the save.
    void RemoveItem(const DataItemPtr& item);

    // Takes off every item of its slot first. A blueprint cannot be worn. Both change only owned
    // items.
    void WearItem(const DataItemPtr& item);
    // Nothing for an item that is not worn.
    void TakeOffItem(const DataItemPtr& item);

    // Adds every boost of the worn items that applies to the record's staff member.
    void BoostCashier(Boost& record) const;
    void BoostCashier(Boost& record, const DataItem& item) const;
    void UnBoostCashier(Boost& record, const DataItem& item) const;
    // The record anew from the worn items: what the staff follow on every change.
    void RebuildBoost(Boost& record) const;

    // A card's or preview slot's tap: a blueprint's craft window, else the item's info window.
    void ItemSelected(const DataItemPtr& item);
    ItemInfoPanel* CreateItemInfoPanel(const DataItemPtr& item, bool isCraft);
    ItemUpgradePopup* CreateUpgradePopup(const DataItemPtr& item);
    void SelectUpgradeItem(const DataItemPtr& item);

    // Another player's worn items, neither owned nor saved.
    engine::Dictionary<ItemContainer, SlotItems> GetItemsData(
        const std::vector<UserItemsData>& entries) const;
    std::vector<DataItemPtr> GetItems(const std::vector<UserItemsData>& entries) const;

    // The worn items, slot by slot.
    std::vector<DataItemPtr> WornItems() const;
    bool Owns(const DataItemPtr& item) const;

private:
    DataItemPtr Add(const DataItem& record, const ItemProgressData& progress);
    DataItemPtr CopyOf(const DataItem& record) const;
    // Points the slot's saved items at the saved list again after it changed.
    void Rebind(ItemContainer slot);
    GeneralData& General();
    void CloseWindow(WindowId id);

    StaticDataService& staticData_;
    UIManager* uiManager_;
    std::shared_ptr<char> lifetime_ = std::make_shared<char>();
    std::shared_ptr<GeneralData> general_;
    engine::Dictionary<ItemContainer, SlotItems> items_;
    ReactiveList<DataItemPtr> selectedItems_;
    engine::Event<const DataItemPtr&> weared_;
    engine::Event<const DataItemPtr&> removed_;
    engine::Event<const DataItemPtr&> selected_;
    engine::Event<const DataItemPtr&> upgraded_;
};

}  // namespace game
