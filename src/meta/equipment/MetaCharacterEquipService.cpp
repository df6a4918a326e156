/*
 * Keeps two views of the arena inventory in step: the progress records in the save, and the items
 * in _items that refer to those records by slot and index. Init builds the items from the save;
 * AddNewItem and RemoveItem then change both sides, and Rebind corrects the indexes after an
 * erase. Whether an item is worn is stored only in its record, so WearItem and TakeOffItem set
 * that flag first and then let Equip or UnEquip recompute the hero's stats and raise the change
 * event. The remaining queries turn worn items, or another player's profile entries, into stats,
 * chances and a power value.
 */
#include "meta/equipment/MetaCharacterEquipService.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Console.h"
#include "engine/data/Enum.h"
#include "infrastructure/save/SaveLoadService.h"
#include "infrastructure/save/records/ProfileItemLimits.h"
#include "infrastructure/save/records/UserData.h"
#include "infrastructure/staticdata/StaticDataService.h"
#include "meta/stats/MetaCharacterStatsService.h"
#include "online/leaderboard/LeaderboardTaskEvents.h"

namespace game {

namespace {

// Must name the same slots as IsWearSlot: Init creates missing save lists from this array, but
// builds items only for slots that function accepts.
constexpr ItemContainer kWearSlots[] = {ItemContainer::Head, ItemContainer::Body, ItemContainer::Hand};

bool IsWearSlot(ItemContainer slot) {
    return slot == ItemContainer::Head || slot == ItemContainer::Body || slot == ItemContainer::Hand;
}

}  // namespace

MetaCharacterEquipService::MetaCharacterEquipService(MetaUIManager* uiManager,
                                                     StaticDataService& staticDataService,
                                                     MetaCharacterStatsService& statsService)
    : _uiManager(uiManager), _staticDataService(staticDataService), _statsService(statsService) {}

// Looked up at each call and returned as a mutable reference, so a change made through it changes
// the save's data directly, even from a const method.
engine::Dictionary<ItemContainer, std::vector<MetaItemProgressData>>& MetaCharacterEquipService::Saved() const {
    return SaveLoadService::Storage().GeneralData->MetaData.MetaOpenedItems;
}

void MetaCharacterEquipService::Init() {
    auto& saved = Saved();
    // Missing slots are added in a pass of their own, so that the dictionary does not grow while
    // the next loop walks it.
    for (ItemContainer slot : kWearSlots) {
        if (!saved.Contains(slot)) {
            engine::Console::LogWarning(fmt::format(
                "MetaCharacterEquipService: the save had no {} slot of arena items; an empty one is added",
                engine::EnumToString(slot)));
            saved.TryAdd(slot, {});
        }
    }
    for (auto& [slot, records] : saved) {
        if (!IsWearSlot(slot)) {
            engine::Console::LogWarning(fmt::format(
                "MetaCharacterEquipService: {} arena items saved under the slot {} stay saved and "
                "out of the inventory",
                records.size(), engine::EnumToString(slot)));
            continue;
        }
        SlotItems list;
        for (size_t i = 0; i < records.size(); ++i) {
            const DataEquip* record = GetItem(records[i].ItemType);
            if (!record) {
                engine::Console::LogWarning(
                    fmt::format("MetaCharacterEquipService: the saved arena item {} has no record; it stays "
                                "saved and out of the inventory",
                                engine::EnumToString(records[i].ItemType)));
                continue;
            }
            // A copy, so that attaching progress leaves the shared static record untouched.
            auto item = std::make_shared<DataEquip>(*record);
            // The index is the place in the saved list, not in the list being built. With three
            // saved records of which the second has no static record, the two items get places 0
            // and 2.
            item->SetSavedPlace(slot, i);
            list.push_back(std::move(item));
        }
        _items.TryAdd(slot, std::move(list));
        ApplyStats();
    }
}

const DataEquip* MetaCharacterEquipService::GetItem(EquipmentType type) const {
    return _staticDataService.GetData<DataEquip>(type);
}

// A given record is copied as it is, without comparing its ItemType with type; only the default
// record has its type filled in here.
DataEquipPtr MetaCharacterEquipService::GetItem(EquipmentType type,
                                                const MetaItemProgressData* record) const {
    const DataEquip* data = GetItem(type);
    if (!data)
        return nullptr;
    auto item = std::make_shared<DataEquip>(*data);
    MetaItemProgressData own;
    own.ItemType = type;
    item->SetItemProgressData(record ? *record : own);
    return item;
}

// Compares pointers, not contents: a preview made by GetItem is not owned even when an identical
// item is in the slot.
bool MetaCharacterEquipService::Owns(const DataEquipPtr& item) const {
    if (!item)
        return false;
    const SlotItems* list = _items.Find(item->Container());
    return list && std::find(list->begin(), list->end(), item) != list->end();
}

// Walks the saved records and the items side by side, which works only while both keep the same
// relative order. AddNewItem appends to both and RemoveItem erases the matching entry from both.
void MetaCharacterEquipService::Rebind(ItemContainer slot) {
    const std::vector<MetaItemProgressData>* saved = Saved().Find(slot);
    SlotItems* list = _items.Find(slot);
    if (!saved || !list)
        return;
    // Records without a static record were left out of the list at Init.
    auto item = list->begin();
    // Example: saved A, X, B, where X has no static record, gives A place 0 and B place 2. Once A
    // is erased the list is X, B; X is skipped and B gets place 1.
    for (size_t i = 0; i < saved->size() && item != list->end(); ++i) {
        if (!GetItem((*saved)[i].ItemType))
            continue;
        (*item)->SetSavedPlace(slot, i);
        ++item;
    }
}

DataEquipPtr MetaCharacterEquipService::AddNewItem(EquipmentType type, const MetaItemProgressData* record) {
    DataEquipPtr item = GetItem(type, record);
    if (!item) {
        engine::Console::LogWarning(fmt::format(
            "MetaCharacterEquipService: no equipment record for {}; nothing is added", engine::EnumToString(type)));
        return nullptr;
    }
    const ItemContainer slot = item->Container();
    if (!IsWearSlot(slot)) {
        engine::Console::LogWarning(fmt::format("MetaCharacterEquipService: {} has no wear slot; nothing is added",
                                                engine::EnumToString(type)));
        return nullptr;
    }
    // Copied out before SetSavedPlace below, which drops the item's own record. The worn flag is
    // carried over, so a caller passing a worn record has to call WearItem afterwards, as Merge
    // does, to clear the slot's other worn item.
    MetaItemProgressData progress = *item->ItemProgressData();
    // Init finds the static record through the saved type, so the saved record must carry the type
    // that was asked for.
    progress.ItemType = type;
    auto& saved = Saved()[slot];
    saved.push_back(progress);
    // The place is kept as an index because a later push_back may move the records in memory.
    item->SetSavedPlace(slot, saved.size() - 1);
    _items[slot].push_back(item);
    return item;
}

// Raises no event and does not recompute the hero's stats; that is left to the caller.
void MetaCharacterEquipService::RemoveItem(const DataEquipPtr& item) {
    if (!Owns(item))
        return;
    const ItemContainer slot = item->Container();
    SlotItems& list = _items[slot];
    list.erase(std::find(list.begin(), list.end(), item));
    // Read before DetachProgressData, which clears the saved place. The detach in turn comes
    // before the erase, since afterwards the same index would give the following record or none.
    const std::optional<size_t> index = item->SavedIndex();
    // The item may still be shown for a moment; it keeps a copy of its record.
    item->DetachProgressData();
    std::vector<MetaItemProgressData>* saved = Saved().Find(slot);
    if (index && saved && *index < saved->size())
        saved->erase(saved->begin() + static_cast<std::ptrdiff_t>(*index));
    // Records behind the erased one have moved down by one, so their items need new places.
    Rebind(slot);
}

void MetaCharacterEquipService::WearItem(const DataEquipPtr& item) {
    if (!Owns(item) || !item->ItemProgressData())
        return;
    // Clears the flag on the whole slot, the given item included, and sets it again below. This
    // holds the slot to one worn item.
    for (const DataEquipPtr& other : _items[item->Container()]) {
        if (MetaItemProgressData* record = other->ItemProgressData())
            record->Equppied = false;
    }
    item->ItemProgressData()->Equppied = true;
    // The flags must be final by now, because Equip recomputes the stats from them.
    Equip(item);
    weared_.Raise(item);
    LeaderboardTaskEvents::UpdateMetaItem(*item);
}

void MetaCharacterEquipService::TakeOffItem(const DataEquipPtr& item) {
    if (!Owns(item) || !item->ItemProgressData())
        return;
    // Cleared before UnEquip, which would otherwise still count the item in the hero's stats.
    item->ItemProgressData()->Equppied = false;
    UnEquip(item);
    removed_.Raise(item);
    LeaderboardTaskEvents::UpdateMetaItem(*item);
}

// Works as a toggle: a second call with the same item takes it out of the selection again.
void MetaCharacterEquipService::SelectItem(const DataEquipPtr& item) {
    const auto& list = _selectedItems.Get();
    if (std::find(list.begin(), list.end(), item) != list.end())
        _selectedItems.Remove(item);
    else
        _selectedItems.Add(item);
}

// Results are appended to items without clearing it. Starting from an empty vector, the returned
// stats and items match index by index.
std::vector<Stats> MetaCharacterEquipService::GetEquippedStats(std::span<const UserItemsData> entries,
                                                               std::vector<DataEquipPtr>& items) const {
    std::vector<Stats> stats;
    for (const UserItemsData& entry : entries) {
        // An entry with index 0 is passed over without a warning, unlike an unknown one.
        if (entry.index == 0)
            continue;
        const auto type = static_cast<EquipmentType>(entry.index);
        const auto rarity = static_cast<RarityType>(entry.rarity);
        // The profile holds plain numbers, so type and rarity are checked before a record is built
        // from them.
        if (!engine::EnumIsDefined(type) || !GetItem(type) || !engine::EnumIsDefined(rarity)) {
            engine::Console::LogWarning(fmt::format(
                "MetaCharacterEquipService: a profile's equipment entry {} of rarity {} is not known; its slot "
                "stays empty",
                entry.index, entry.rarity));
            continue;
        }
        MetaItemProgressData record;
        record.ItemType = type;
        record.RarityType = rarity;
        // Levels outside the range are pulled in instead of refused: 0 or -3 becomes 1, and one
        // above the maximum becomes the maximum.
        record.Level = std::clamp(entry.level, 1, kMaxProfileItemLevel);
        record.Equppied = true;
        // Not null here, since the type's static record was found by the check above.
        DataEquipPtr item = GetItem(type, &record);
        stats.push_back(item->Stats());
        items.push_back(std::move(item));
    }
    return stats;
}

void MetaCharacterEquipService::ApplyStats() {
    _statsService.ApplyStats(GetEquippedStats());
}

// Does not mark the item as worn. The stats are rebuilt from the flags already set, and the item
// is only handed on to the listeners.
void MetaCharacterEquipService::Equip(const DataEquipPtr& item) {
    ApplyStats();
    onEquipItemChanged_.Raise(item);
}

void MetaCharacterEquipService::UnEquip(const DataEquipPtr& item) {
    ApplyStats();
    onEquipItemChanged_.Raise(item);
}

std::vector<DataEquipPtr> MetaCharacterEquipService::GetEquippedItems() const {
    std::vector<DataEquipPtr> worn;
    for (const auto& [slot, items] : _items) {
        for (const DataEquipPtr& item : items) {
            if (item->IsWorn())
                worn.push_back(item);
        }
    }
    return worn;
}

// Returns the first worn item in the slot's order, or null when the slot is absent or nothing in
// it is worn.
DataEquipPtr MetaCharacterEquipService::GetEquippedItem(ItemContainer slot) const {
    const SlotItems* items = _items.Find(slot);
    if (!items)
        return nullptr;
    for (const DataEquipPtr& item : *items) {
        if (item->IsWorn())
            return item;
    }
    return nullptr;
}

std::vector<Stats> MetaCharacterEquipService::GetEquippedStats() const {
    std::vector<Stats> stats;
    for (const DataEquipPtr& item : GetEquippedItems())
        stats.push_back(item->Stats());
    return stats;
}

// The pointers do not own the items, so something else must keep those alive while the result is
// in use.
std::vector<const DataEquip*> MetaCharacterEquipService::Raw(const std::vector<DataEquipPtr>& items) {
    std::vector<const DataEquip*> raw;
    raw.reserve(items.size());
    for (const DataEquipPtr& item : items)
        raw.push_back(item.get());
    return raw;
}

// Adds in single precision and widens only the finished sum; adding in double could give slightly
// different values.
double MetaCharacterEquipService::Sum(const engine::Dictionary<EquipPropertyType, float>& chances) {
    float sum = 0;
    for (const auto& [type, chance] : chances)
        sum += chance;
    return sum;
}

engine::Dictionary<EquipPropertyType, float> MetaCharacterEquipService::GetPropertiesChances() const {
    return GetPropertiesChances(GetEquippedItems());
}

engine::Dictionary<EquipPropertyType, float> MetaCharacterEquipService::GetPropertiesChances(
    const std::vector<DataEquipPtr>& items) const {
    const std::vector<const DataEquip*> raw = Raw(items);
    return _equipChanceCalculator.CalculateTotalChances(raw);
}

std::vector<EquipProperty> MetaCharacterEquipService::GetEquipProperties() const {
    // The temporary list ends with this statement, but the pointers stay valid because _items
    // still holds the worn items.
    const std::vector<const DataEquip*> raw = Raw(GetEquippedItems());
    return _equipChanceCalculator.CalculateTotalEquipProperties(raw);
}

double MetaCharacterEquipService::GetPropertiesChancesSum() const {
    return Sum(GetPropertiesChances());
}

double MetaCharacterEquipService::GetPropertiesChancesSum(const std::vector<DataEquipPtr>& items) const {
    return Sum(GetPropertiesChances(items));
}

double MetaCharacterEquipService::GetPropertiesChancesSum(std::span<const EquipProperty> properties) const {
    return Sum(_equipChanceCalculator.CalculateTotalChances(properties));
}

// Reads what the stats service currently holds; a worn flag changed directly does not show until
// the stats are applied again.
const Stats& MetaCharacterEquipService::GetStats() const {
    return _statsService.CurrentStats();
}

Stats MetaCharacterEquipService::GetStats(const std::vector<Stats>& itemStats) const {
    return _statsService.GetStats(itemStats);
}

// With a stat sum of 250 and chances adding up to 30, the power is about 253.
double MetaCharacterEquipService::CalculateGeneralStatValue() const {
    return GetStats().GetSum() + kPowerFactor * GetPropertiesChancesSum();
}

// Uses the same formula for a given set of stats and items, so the result can be compared directly
// with the hero's own power.
double MetaCharacterEquipService::CalculateGeneralStatValue(const Stats& stats,
                                                            const std::vector<DataEquipPtr>& items) const {
    return stats.GetSum() + kPowerFactor * GetPropertiesChancesSum(items);
}

double MetaCharacterEquipService::CalculateGeneralStatValue(const Stats& stats,
                                                            std::span<const EquipProperty> properties) const {
    return stats.GetSum() + kPowerFactor * GetPropertiesChancesSum(properties);
}

}  // namespace game
