/*
 * Answers lookups and random draws on the league tables that Load reads from the resource store.
 * An index outside a table gives null or ItemType::None instead of an error, and the draws yield
 * positions in a table, which the lookups turn back into entries.
 */
#include "online/leaderboard/DataLeaderboard.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/resources/ResourceStore.h"
#include "infrastructure/staticdata/AssetPath.h"

namespace game {

const LeaderboardTaskData* LeaderboardDayData::GetTaskData(int index) const {
    if (index < 0 || index >= static_cast<int>(_taskData.size()))
        return nullptr;
    // Points into the table itself, so it is valid only as long as this record lives and the
    // vector is not changed.
    return &_taskData[static_cast<size_t>(index)];
}

std::vector<LeaderboardTaskPersistentData> LeaderboardDayData::GetRandomTasksDictionary(engine::IRandom& random) const {
    struct Keyed {
        float key;
        LeaderboardTaskPersistentData task;
    };
    std::vector<Keyed> keyed;
    // Sorting by one random key per entry shuffles the table without repeats: keys 0.7, 0.2 and
    // 0.5 give the indexes 1, 2, 0. The day stays 0 here, and the caller fills it in.
    for (size_t i = 0; i < _taskData.size(); ++i)
        keyed.push_back({random.Value(), LeaderboardTaskPersistentData{0, static_cast<int>(i), 0, SubtaskState::Progress}});
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) { return a.key < b.key; });
    std::vector<LeaderboardTaskPersistentData> tasks;
    // The shorter of the table and NumberTasks decides; a NumberTasks of zero or less gives an
    // empty list.
    for (size_t i = 0; i < keyed.size() && static_cast<int>(i) < NumberTasks; ++i)
        tasks.push_back(keyed[i].task);
    return tasks;
}

ItemType LeaderboardWeeklyRewardData::GetDataItem(int index) const {
    if (index < 0 || index >= static_cast<int>(DataItems.size()))
        return ItemType::None;
    return DataItems[static_cast<size_t>(index)];
}

// The 0 for an empty list is harmless to GetDataItem, which answers ItemType::None for it.
int LeaderboardWeeklyRewardData::RandomIndex(engine::IRandom& random) const {
    if (DataItems.empty())
        return 0;
    return random.Range(0, static_cast<int>(DataItems.size()));
}

DataLeaderboard DataLeaderboard::Load(engine::ResourceStore& resources) {
    DataLeaderboard record;
    resources.LoadRecord(AssetPath::DataLeaderboard, record);
    return record;
}

const LeaderboardLeagueData* DataLeaderboard::League(int index) const {
    if (index < 0 || index >= static_cast<int>(LeaguesData.size()))
        return nullptr;
    return &LeaguesData[static_cast<size_t>(index)];
}

}  // namespace game
