// Merge, auto-merge and upgrade of the arena inventory.
#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/Console.h"
#include "engine/data/Enum.h"
#include "meta/equipment/MetaCharacterEquipService.h"
#include "meta/equipment/MetaItemLevelSystem.h"
#include "online/leaderboard/LeaderboardTaskEvents.h"

namespace game {

// Null entries count as not worn.
bool MetaCharacterEquipService::HasEquipItem(const std::vector<DataEquipPtr>& items) {
    return std::any_of(items.begin(), items.end(), [](const DataEquipPtr& item) { return item && item->IsWorn(); });
}

// Checks neither the number of items nor their rarity; Merge runs IsMergeable first. The rarity is
// raised by plain arithmetic, so first must be below Ultimate for the result to be a real rarity.
MetaItemProgressData MetaCharacterEquipService::NewMergeProgressData(const DataEquip& first,
                                                                     const std::vector<DataEquipPtr>& items,
                                                                     EquipmentType& type) const {
    int sum = 0;
    for (const DataEquipPtr& item : items) {
        if (item)
            sum += item->Level();
    }
    const RarityType rarity = first.RarityType();
    MetaItemProgressData record;
    type = first.ItemType();
    record.ItemType = type;
    record.RarityType = static_cast<RarityType>(static_cast<int>(rarity) + 1);
    record.Equppied = HasEquipItem(items);
    // The divisor is the full merge size, not the number of items given. With a rarity of value 0
    // the size is 4: levels 1, 2, 2 and 4 sum to 9, 9 / 4 is 2.25, and the new level is 3. The
    // lower bound of 1 covers an empty list, whose sum is 0.
    record.Level = std::max(
        1, static_cast<int>(std::ceil(static_cast<float>(sum) / static_cast<float>(MergeSize(rarity)))));
    // At the start of the new level's range, so the next upgrade does not read it as a level lower.
    record.Progress = ItemLevelSystemBase::Threshold(MetaItemLevelSystem::kMaxProgress, record.Level - 2);
    return record;
}

// Here first supplies only the type and rarity; the level and the worn flag come from the picked
// items.
DataEquipPtr MetaCharacterEquipService::GetMergeItem(const DataEquipPtr& first) const {
    if (!first)
        return nullptr;
    std::vector<DataEquipPtr> sources = _selectedItems.Get();
    EquipmentType type = EquipmentType::None;
    MetaItemProgressData record = NewMergeProgressData(*first, sources, type);
    return GetItem(type, &record);
}

DataEquipPtr MetaCharacterEquipService::GetMergeItem(const std::vector<DataEquipPtr>& items) const {
    if (items.empty() || !items.front())
        return nullptr;
    EquipmentType type = EquipmentType::None;
    MetaItemProgressData record = NewMergeProgressData(*items.front(), items, type);
    return GetItem(type, &record);
}

// The first item sets the type and rarity the others must match, so a null or absent front item is
// refused before it is read.
bool MetaCharacterEquipService::IsMergeable(const std::vector<DataEquipPtr>& items) const {
    if (items.empty() || !items.front())
        return false;
    const EquipmentType type = items.front()->ItemType();
    const RarityType rarity = items.front()->RarityType();
    if (rarity >= RarityType::Ultimate || static_cast<int>(items.size()) != MergeSize(rarity))
        return false;
    for (size_t i = 0; i < items.size(); ++i) {
        const DataEquipPtr& item = items[i];
        // Owns also rejects null, so it has to come before the item is dereferenced. The search
        // through the earlier entries refuses duplicates; otherwise one item listed twice would
        // pay for two sources.
        if (!Owns(item) || item->ItemType() != type || item->RarityType() != rarity ||
            std::find(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(i), item) !=
                items.begin() + static_cast<std::ptrdiff_t>(i))
            return false;
    }
    return true;
}

DataEquipPtr MetaCharacterEquipService::Merge(const DataEquipPtr& first) {
    std::vector<DataEquipPtr> sources = _selectedItems.Get();
    // The given item gives type and rarity: it leads the sources.
    if (first) {
        // An item already picked is moved to the front and the others keep their order: a, b, c
        // led by c becomes c, a, b. One that was not picked is added, and so counts towards the
        // merge size.
        const auto at = std::find(sources.begin(), sources.end(), first);
        if (at != sources.end())
            std::rotate(sources.begin(), at, at + 1);
        else
            sources.insert(sources.begin(), first);
    }
    return Merge(sources);
}

DataEquipPtr MetaCharacterEquipService::Merge(const std::vector<DataEquipPtr>& items) {
    if (!IsMergeable(items)) {
        engine::Console::LogWarning(fmt::format(
            "MetaCharacterEquipService: {} items are not one merge of owned items of one type and rarity; "
            "nothing is merged",
            items.size()));
        return nullptr;
    }
    EquipmentType type = EquipmentType::None;
    // Computed while items is still intact, since the loop below may change the list behind that
    // reference.
    MetaItemProgressData record = NewMergeProgressData(*items.front(), items, type);
    // A copy, because a caller may pass the selection's own list, which Remove shrinks during the
    // loop. It also keeps the sources alive until the merge is done.
    const std::vector<DataEquipPtr> sources = items;
    for (const DataEquipPtr& source : sources) {
        _selectedItems.Remove(source);
        // RemoveItem rebinds the slot after erasing a record, so the next source already has its
        // corrected index when its turn comes.
        RemoveItem(source);
    }
    DataEquipPtr merged = AddNewItem(type, &record);
    if (!merged)
        return nullptr;
    // AddNewItem stores the worn flag but applies no stats. WearItem clears the flag on the slot's
    // other items and recomputes the hero's stats with the new item.
    if (merged->IsWorn())
        WearItem(merged);
    // Raised last, so listeners find the sources gone and the new item in place, worn if it should
    // be.
    merged_.Raise(merged);
    LeaderboardTaskEvents::UpdateMetaItem(*merged);
    return merged;
}

// Items that do not fill a whole run are left out: 10 items with n of 4 give two runs and leave
// the last 2.
std::vector<std::vector<DataEquipPtr>> MetaCharacterEquipService::SplitIntoFusionGroups(
    const std::vector<DataEquipPtr>& items, size_t n) {
    std::vector<std::vector<DataEquipPtr>> groups;
    // A step of 0 would keep the loop below from ever advancing.
    if (n == 0)
        return groups;
    for (size_t start = 0; start + n <= items.size(); start += n)
        groups.emplace_back(items.begin() + static_cast<std::ptrdiff_t>(start),
                            items.begin() + static_cast<std::ptrdiff_t>(start + n));
    return groups;
}

// Collects the items by rarity and type, cuts each group into runs of its merge size, then orders
// the runs. It only plans; the inventory is not changed.
std::vector<std::vector<DataEquipPtr>> MetaCharacterEquipService::GetItemsForFusion() const {
    struct Group {
        RarityType rarity;
        EquipmentType type;
        std::vector<DataEquipPtr> items;
    };
    std::vector<Group> groups;
    for (const auto& [slot, list] : _items) {
        for (const DataEquipPtr& item : list) {
            const RarityType rarity = item->RarityType();
            if (rarity >= RarityType::Ultimate)
                continue;
            auto group = std::find_if(groups.begin(), groups.end(), [&](const Group& g) {
                return g.rarity == rarity && g.type == item->ItemType();
            });
            if (group == groups.end())
                groups.push_back({rarity, item->ItemType(), {item}});
            else
                group->items.push_back(item);
        }
    }
    std::vector<std::pair<RarityType, std::vector<DataEquipPtr>>> runs;
    for (const Group& group : groups) {
        for (auto& run : SplitIntoFusionGroups(group.items, static_cast<size_t>(MergeSize(group.rarity))))
            runs.emplace_back(group.rarity, std::move(run));
    }
    // A stable sort keeps runs of equal rarity in the order they were found.
    std::stable_sort(runs.begin(), runs.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<std::vector<DataEquipPtr>> plan;
    for (auto& run : runs)
        plan.push_back(std::move(run.second));
    return plan;
}

// The plan is made once, before the first merge, and shares ownership of its items, so it stays
// valid while Merge edits the slots. New items are not merged further in the same call: 20 items
// of rarity value 0 become 5 of value 1, enough for another merge, but only on the next call.
void MetaCharacterEquipService::AutoMerge() {
    for (const auto& run : GetItemsForFusion())
        Merge(run);
}

void MetaCharacterEquipService::Upgrade(const DataEquipPtr& item) {
    if (!Owns(item))
        return;
    // Copied because the loop removes entries from the selection as it goes.
    const std::vector<DataEquipPtr> consumed = _selectedItems.Get();
    for (const DataEquipPtr& used : consumed) {
        _selectedItems.Remove(used);
        // Never the kept item nor a worn one.
        if (used == item || (used && used->IsWorn()))
            continue;
        RemoveItem(used);
    }
    // The item's stats follow its level, so a worn item is put on again to recompute the hero's
    // stats. This raises the wear events as well, ahead of the upgrade event.
    if (item->IsWorn())
        WearItem(item);
    upgraded_.Raise(item);
    LeaderboardTaskEvents::UpdateMetaItem(*item);
}

}  // namespace game
