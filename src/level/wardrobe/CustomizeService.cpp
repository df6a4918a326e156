/*
 * Keeps two parallel sets of lists in step: the save's progress records and the live items that
 * point into them, slot by slot. Init builds the items from the save; Add and RemoveItem change
 * both sides and then call Rebind, because a changed vector moves its records. Crafting and
 * upgrading are built from TakeOffItem and RemoveItem, in that order. Changes are written first
 * and announced by events afterwards, so listeners that rebuild their boosts from the worn items
 * see the new state.
 */
#include "level/wardrobe/CustomizeService.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Console.h"
#include "engine/data/Enum.h"
#include "infrastructure/save/SaveLoadService.h"
#include "infrastructure/save/records/ProfileItemLimits.h"
#include "infrastructure/save/records/UserData.h"
#include "infrastructure/staticdata/StaticDataService.h"
#include "infrastructure/windows/UIManager.h"
#include "level/boosts/Boost.h"
#include "level/wardrobe/panels/CraftItemPanel.h"
#include "level/wardrobe/panels/ItemInfoPanel.h"
#include "level/wardrobe/panels/ItemUpgradePopup.h"
#include "online/leaderboard/LeaderboardTaskEvents.h"

namespace game {

CustomizeService::CustomizeService(StaticDataService& staticData, UIManager* uiManager)
    : staticData_(staticData), uiManager_(uiManager) {}

// Taken once, at the first call. A GeneralData put into the storage later is not picked up by this
// service.
GeneralData& CustomizeService::General() {
    // The record the items point into stays alive with the service.
    if (!general_)
        general_ = SaveLoadService::Storage().GeneralData.record;
    return *general_;
}

void CustomizeService::Init() {
    for (auto& [slot, saved] : General().OpenedItems) {
        SlotItems list;
        // By reference, because the item keeps the address of this record. The address holds until
        // the slot's vector changes.
        for (ItemProgressData& progress : saved) {
            const DataItem* record = GetItem(progress.ItemType);
            if (!record) {
                engine::Console::LogWarning(
                    fmt::format("CustomizeService: the saved item {} has no record; it stays in the save "
                                "and is not shown",
                                engine::EnumToString(progress.ItemType)));
                continue;
            }
            DataItemPtr item = CopyOf(*record);
            item->SetItemProgressData(&progress);
            item->Init();
            list.push_back(std::move(item));
        }
        items_.TryAdd(slot, std::move(list));
    }
}

const DataItem* CustomizeService::GetItem(ItemType type) const {
    return staticData_.GetData<DataItem>(type);
}

DataItemPtr CustomizeService::CopyOf(const DataItem& record) const {
    return std::make_shared<DataItem>(record);
}

DataItemPtr CustomizeService::AddNewItem(ItemType type, bool isTutorialItem) {
    const DataItem* record = GetItem(type);
    if (!record) {
        engine::Console::LogWarning(fmt::format("CustomizeService: no item record for {}; nothing is added",
                                                engine::EnumToString(type)));
        return nullptr;
    }
    return AddNewItem(*record, isTutorialItem);
}

DataItemPtr CustomizeService::AddNewItem(const DataItem& record, bool isTutorialItem) {
    ItemProgressData progress;
    progress.ItemType = record.Type;
    progress.IsTutorialItem = isTutorialItem;
    // A record with ingredients starts as a blueprint; CraftItem clears the flag later.
    progress.IsBlueprint = !record.BlueprintItems().empty();
    // The new-item analytics of a Legendary item join here (game analytics).
    return Add(record, progress);
}

DataItemPtr CustomizeService::AddNewItemDebug(const DataItem& record) {
    ItemProgressData progress;
    progress.ItemType = record.Type;
    return Add(record, progress);
}

DataItemPtr CustomizeService::Add(const DataItem& record, const ItemProgressData& progress) {
    DataItemPtr item = CopyOf(record);
    const ItemContainer slot = record.Container();
    if (progress.IsTutorialItem) {
        // Never saved: it is gone at the next level load.
        item->SetOwnProgressData(progress);
        item->Init();
        items_[slot].push_back(item);
        return item;
    }
    // Adding may reallocate the vector and leave the slot's older items with dangling pointers, so
    // the slot is rebound. The new item must be in its list by then, as it gets its saved record
    // from Rebind too.
    General().OpenedItems[slot].push_back(progress);
    item->Init();
    items_[slot].push_back(item);
    Rebind(slot);
    return item;
}

// Pairs records and items by position, so both lists must keep the same order. Records without
// static data have no item, and items that own their progress have no record; each side skips its
// extras. With records [A, X, B], X unknown, and items [A, T, B], T a tutorial item, A gets the
// first record and B the third.
void CustomizeService::Rebind(ItemContainer slot) {
    std::vector<ItemProgressData>* saved = General().OpenedItems.Find(slot);
    SlotItems* list = items_.Find(slot);
    if (!saved || !list)
        return;
    auto item = list->begin();
    for (ItemProgressData& progress : *saved) {
        if (!GetItem(progress.ItemType))
            continue;  // left out at Init
        while (item != list->end() && (*item)->OwnsProgressData())
            ++item;
        if (item == list->end())
            return;
        (*item)->SetItemProgressData(&progress);
        ++item;
    }
}

// Goes through AddNewItem, so records with ingredients arrive as blueprints, and a second call
// adds a second set.
void CustomizeService::CreateAllItems() {
    for (const DataItem* record : staticData_.GetAllDataArray<ItemType, DataItem>())
        AddNewItem(*record, false);
    engine::Console::LogError("itemsCreated");
}

ItemType CustomizeService::GetRandomItem(ItemContainer container, RarityType rarity) const {
    for (ItemType type : engine::EnumValues<ItemType>()) {
        // None is the answer for no match, so it cannot be a candidate.
        if (type == ItemType::None)
            continue;
        const DataItem* record = GetItem(type);
        if (record && record->Container() == container && record->RarityType() == rarity)
            return type;
    }
    return ItemType::None;
}

// Works on a list of owned types and strikes out each one it uses, so one item cannot serve two
// ingredients: owning [A, B], the ingredients [A, A] give [A, None]. Worn items and tutorial items
// count as well.
std::vector<ItemType> CustomizeService::CheckCraft(const std::vector<ItemType>& ingredients) const {
    std::vector<ItemType> owned;
    for (const auto& [slot, list] : items_) {
        for (const DataItemPtr& item : list) {
            if (!item->IsBlueprint())
                owned.push_back(item->Type);
        }
    }
    std::vector<ItemType> result;
    for (ItemType ingredient : ingredients) {
        const auto found = std::find(owned.begin(), owned.end(), ingredient);
        if (found == owned.end()) {
            result.push_back(ItemType::None);
            continue;
        }
        // Used up for this check.
        owned.erase(found);
        result.push_back(ingredient);
    }
    return result;
}

void CustomizeService::CraftItem(const std::vector<ItemType>& needed, const DataItemPtr& blueprint) {
    if (!blueprint || !blueprint->IsBlueprint() || !Owns(blueprint))
        return;
    const std::vector<ItemType>& ingredients = blueprint->BlueprintItems();
    // The caller's list must match the blueprint's own, order included. CheckCraft gives its input
    // back unchanged when nothing is lacking, so comparing the two tests all ingredients before
    // any item is touched.
    if (needed != ingredients || CheckCraft(ingredients) != ingredients) {
        engine::Console::LogWarning(fmt::format("CustomizeService: {} lacks ingredients; nothing is crafted",
                                                engine::EnumToString(blueprint->Type)));
        return;
    }
    for (ItemType type : ingredients) {
        // A pointer of its own keeps the item alive while RemoveItem erases the list entry. The
        // search loops are also left before the lists change.
        DataItemPtr used;
        for (const auto& [slot, list] : items_) {
            const auto found = std::find_if(list.begin(), list.end(), [&](const DataItemPtr& item) {
                return item != blueprint && item->Type == type && !item->IsBlueprint();
            });
            if (found != list.end()) {
                used = *found;
                break;
            }
        }
        if (!used)
            continue;
        // Taken off while still owned: TakeOffItem ignores items that are not, so after the
        // removal no Removed event would tell listeners to drop the item's boosts.
        TakeOffItem(used);
        RemoveItem(used);
    }
    // The progress pointer is fetched only now, because removing an ingredient from the
    // blueprint's slot rebinds it to another address.
    blueprint->ItemProgressData()->IsBlueprint = false;
    upgraded_.Raise(blueprint);
    LeaderboardTaskEvents::UpdateItem(*blueprint);
    CloseWindow(WindowId::ItemInfoPanel);
    CloseWindow(WindowId::CraftItemPanel);
}

void CustomizeService::CloseWindow(WindowId id) {
    if (!uiManager_)
        return;
    if (WindowBase* window = uiManager_->GetWindow(id))
        window->Close();
}

void CustomizeService::Upgrade(const DataItemPtr& item) {
    // Items salvaged into a tutorial item would vanish with it.
    if (!item || item->IsTutorialItem() || selectedItems_.Get().empty() || !Owns(item))
        return;
    // A copy, since the loop removes entries from the selection itself.
    const std::vector<DataItemPtr> salvage = selectedItems_.Get();
    for (const DataItemPtr& used : salvage) {
        selectedItems_.Remove(used);
        // The upgraded item may be among the selected ones; it is deselected but kept.
        if (!used || used == item)
            continue;
        TakeOffItem(used);
        RemoveItem(used);
    }
    upgraded_.Raise(item);
    LeaderboardTaskEvents::UpdateItem(*item);
}

void CustomizeService::RemoveItem(const DataItemPtr& item) {
    if (!item)
        return;
    for (auto& [slot, list] : items_) {
        const auto found = std::find(list.begin(), list.end(), item);
        if (found == list.end())
            continue;
        list.erase(found);
        // The address and the saved flag are noted before DetachProgressData, which points the
        // item at its own copy. That copy must be made while the saved record still exists, so the
        // erase comes last.
        const ItemProgressData* record = item->ItemProgressData();
        const bool saved = record && !item->OwnsProgressData();
        // The item may still be shown for a moment; it keeps a copy of its progress.
        item->DetachProgressData();
        if (saved) {
            for (auto& [savedSlot, records] : General().OpenedItems) {
                // Found by address, because two items of one type can have equal progress.
                const auto at = std::find_if(records.begin(), records.end(),
                                             [&](const ItemProgressData& r) { return &r == record; });
                if (at == records.end())
                    continue;
                records.erase(at);
                // Erasing shifts the later records down: after A leaves [A, B, C], B's old pointer
                // shows C's record. Rebind puts this right, and relies on the item being gone from
                // its list already.
                Rebind(savedSlot);
                break;
            }
        }
        return;
    }
}

void CustomizeService::WearItem(const DataItemPtr& item) {
    if (!item || !item->ItemProgressData() || item->IsBlueprint() || !Owns(item))
        return;
    if (const SlotItems* list = items_.Find(item->Container())) {
        // A copy of the list, so that a handler of Removed may change the wardrobe while the loop
        // runs. If the item itself is already worn, it is taken off and put on again, and both
        // events are raised.
        const SlotItems slot = *list;
        for (const DataItemPtr& other : slot)
            TakeOffItem(other);
    }
    item->ItemProgressData()->Equppied = true;
    weared_.Raise(item);
    LeaderboardTaskEvents::UpdateItem(*item);
}

void CustomizeService::TakeOffItem(const DataItemPtr& item) {
    if (!item || !item->IsWorn() || !Owns(item))
        return;
    // Cleared before the event, so that a handler calling RebuildBoost no longer counts this item.
    item->ItemProgressData()->Equppied = false;
    removed_.Raise(item);
    LeaderboardTaskEvents::UpdateItem(*item);
}

// Compares pointers, not types: a copy made by GetItems is not owned even if the player has the
// same item.
bool CustomizeService::Owns(const DataItemPtr& item) const {
    for (const auto& [slot, list] : items_) {
        if (std::find(list.begin(), list.end(), item) != list.end())
            return true;
    }
    return false;
}

std::vector<DataItemPtr> CustomizeService::WornItems() const {
    std::vector<DataItemPtr> worn;
    for (const auto& [slot, list] : items_) {
        for (const DataItemPtr& item : list) {
            if (item->IsWorn())
                worn.push_back(item);
        }
    }
    return worn;
}

// Adds to what the record already holds, so a second call on the same record applies the boosts
// twice. RebuildBoost starts from an empty record instead.
void CustomizeService::BoostCashier(Boost& record) const {
    for (const DataItemPtr& item : WornItems())
        BoostCashier(record, *item);
}

void CustomizeService::BoostCashier(Boost& record, const DataItem& item) const {
    for (const DataItemBoostPtr& boost : item.Boosts()) {
        // A player's record takes all boosts of the item, any other only those meant for all. An
        // item with one boost of each kind gives the player two and other staff one.
        if (record.IsPlayerBoost || boost->IsForAll())
            boost->Boost(record);
    }
}

void CustomizeService::UnBoostCashier(Boost& record, const DataItem& item) const {
    for (const DataItemBoostPtr& boost : item.Boosts()) {
        // The same test as in BoostCashier, so that a boost is taken back just where it was given.
        if (record.IsPlayerBoost || boost->IsForAll())
            boost->UnBoost(record);
    }
}

void CustomizeService::RebuildBoost(Boost& record) const {
    // Kept over the reset, because this flag decides which boosts apply.
    const bool isPlayer = record.IsPlayerBoost;
    record = {};
    record.IsPlayerBoost = isPlayer;
    BoostCashier(record);
}

void CustomizeService::ItemSelected(const DataItemPtr& item) {
    if (!item)
        return;
    if (item->IsBlueprint()) {
        if (uiManager_) {
            if (auto* panel =
                    uiManager_->CreateWindow<CraftItemPanel>(WindowId::CraftItemPanel, UIContainerId::None))
                panel->Init(*this, item);
        }
    } else {
        // Closes the info window of an item tapped earlier before one is opened for this item.
        CloseWindow(WindowId::ItemInfoPanel);
        CreateItemInfoPanel(item, false);
    }
    // Raised for blueprints and plain items alike, even when no window could be opened.
    selected_.Raise(item);
}

ItemInfoPanel* CustomizeService::CreateItemInfoPanel(const DataItemPtr& item, bool isCraft) {
    if (!uiManager_ || !item)
        return nullptr;
    auto* panel = uiManager_->CreateWindow<ItemInfoPanel>(
        isCraft ? WindowId::CraftItemInfoPanel : WindowId::ItemInfoPanel, UIContainerId::None);
    if (panel)
        panel->Init(*this, item);
    return panel;
}

ItemUpgradePopup* CustomizeService::CreateUpgradePopup(const DataItemPtr& item) {
    if (!uiManager_ || !item)
        return nullptr;
    auto* popup = uiManager_->CreateWindow<ItemUpgradePopup>(WindowId::ItemUpgradePopup, UIContainerId::None);
    if (popup)
        popup->Init(*this, item);
    return popup;
}

// Works as a toggle: a second call with the same item takes it out of the selection again.
void CustomizeService::SelectUpgradeItem(const DataItemPtr& item) {
    const auto& list = selectedItems_.Get();
    if (std::find(list.begin(), list.end(), item) != list.end()) {
        selectedItems_.Remove(item);
    } else {
        selectedItems_.Add(item);
    }
}

std::vector<DataItemPtr> CustomizeService::GetItems(const std::vector<UserItemsData>& entries) const {
    std::vector<DataItemPtr> items;
    for (const UserItemsData& entry : entries) {
        // Index 0 marks an empty slot, so it is skipped without a warning.
        if (entry.index == 0)
            continue;
        const auto type = static_cast<ItemType>(entry.index);
        // The number comes from a profile and may lie outside the enum, so it is tested before the
        // lookup. The rarity is tested as well, but the item keeps the rarity of its own record.
        const DataItem* record = engine::EnumIsDefined(type) ? GetItem(type) : nullptr;
        if (!record || !engine::EnumIsDefined(static_cast<RarityType>(entry.rarity))) {
            engine::Console::LogWarning(fmt::format(
                "CustomizeService: a profile's wardrobe entry {} of rarity {} is not known; its slot stays empty",
                entry.index, entry.rarity));
            continue;
        }
        ItemProgressData progress;
        progress.ItemType = type;
        // Keeps a foreign level in range: 0 becomes 1, and anything above the limit becomes the
        // limit.
        progress.Level = std::clamp(entry.level, 1, kMaxProfileItemLevel);
        progress.Equppied = true;
        DataItemPtr item = CopyOf(*record);
        // The item owns this progress, so changing it cannot reach the player's save.
        item->SetOwnProgressData(progress);
        item->Init();
        items.push_back(std::move(item));
    }
    return items;
}

engine::Dictionary<ItemContainer, CustomizeService::SlotItems> CustomizeService::GetItemsData(
    const std::vector<UserItemsData>& entries) const {
    engine::Dictionary<ItemContainer, SlotItems> bySlot;
    for (DataItemPtr& item : GetItems(entries)) {
        // Read before the item is moved away on the next line. If two entries share a slot, the
        // later one replaces the earlier.
        const ItemContainer slot = item->Container();
        bySlot.InsertOrAssign(slot, SlotItems{std::move(item)});
    }
    return bySlot;
}

}  // namespace game
