#pragma once

#include <string>
#include <vector>

#include "infrastructure/enums/ItemType.h"
#include "infrastructure/enums/LeagueType.h"
#include "infrastructure/enums/SubTaskId.h"
#include "infrastructure/save/records/LeaderboardData.h"

namespace engine {
class IRandom;
class ResourceStore;
}  // namespace engine

namespace game {

// One daily league task: the kind of event that counts, how many, and the rewards (by record path).
struct LeaderboardTaskData {
    SubTaskId TaskId = SubTaskId::None;
    int Quantity = 1;
    std::vector<std::string> Rewards;

    template <class V>
    void Visit(V& v) {
        v("subTaskId", TaskId);
        v("quantity", Quantity);
        v("rewards", Rewards);
    }
};

// One day of a league's week: its task table and how many of it are drawn.
struct LeaderboardDayData {
    int NumberTasks = 1;
    std::vector<LeaderboardTaskData> _taskData;

    // None outside the table.
    const LeaderboardTaskData* GetTaskData(int index) const;
    // Up to NumberTasks of the table in a random order, `index` set, everything else 0.
    std::vector<LeaderboardTaskPersistentData> GetRandomTasksDictionary(engine::IRandom& random) const;

    template <class V>
    void Visit(V& v) {
        v("numberTasks", NumberTasks);
        v("taskData", _taskData);
    }
};

// A band of final places and what it pays.
struct LeaderboardPlaceRewardData {
    int FromPlace = 1;
    int ToPlace = 1;
    std::vector<std::string> DataRewards;

    template <class V>
    void Visit(V& v) {
        v("FromPlace", FromPlace);
        v("ToPlace", ToPlace);
        v("DataRewards", DataRewards);
    }
};

// The week's score target and the wardrobe items one of which it pays.
struct LeaderboardWeeklyRewardData {
    double Score = 0;
    std::vector<ItemType> DataItems;

    // ItemType::None outside the list.
    ItemType GetDataItem(int index) const;
    // 0 for an empty list.
    int RandomIndex(engine::IRandom& random) const;

    template <class V>
    void Visit(V& v) {
        v("Score", Score);
        v("DataItems", DataItems);
    }
};

struct LeaderboardLeagueData {
    LeagueType leagueType = LeagueType::Bronze;
    std::vector<LeaderboardDayData> DaysData;
    game::LeaderboardWeeklyRewardData LeaderboardWeeklyRewardData;
    std::vector<LeaderboardPlaceRewardData> PlaceRewardData;

    template <class V>
    void Visit(V& v) {
        v("leagueType", leagueType);
        v("daysData", DaysData);
        v("leaderboardWeeklyRewardData", LeaderboardWeeklyRewardData);
        v("placeRewardData", PlaceRewardData);
    }
};

// The league's static data; a league's index is its position here.
class DataLeaderboard {
public:
    std::vector<LeaderboardLeagueData> LeaguesData;

    // From "StaticData/DataLeaderboard"; no leagues when it cannot be read (the check reports it).
    static DataLeaderboard Load(engine::ResourceStore& resources);

    // None outside the list.
    const LeaderboardLeagueData* League(int index) const;

    template <class V>
    void Visit(V& v) {
        v("data", LeaguesData);
    }
};

}  // namespace game
