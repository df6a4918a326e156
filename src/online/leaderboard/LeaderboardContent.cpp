#include "online/leaderboard/LeaderboardContent.h"

#include <string>

#include "engine/resources/FieldReader.h"
#include "engine/resources/ResourceStore.h"
#include "infrastructure/countdown/DayAndHoursUITimer.h"
#include "infrastructure/helpers/UIBuyInfo.h"
#include "infrastructure/staticdata/AssetPath.h"
#include "infrastructure/windows/HudElementCheck.h"
#include "online/leaderboard/DataLeaderboard.h"
#include "online/leaderboard/LeaderboardButton.h"

namespace game {

namespace {

void CheckRewards(engine::ResourceStore& store, const std::string& file, const std::string& where,
                  const std::vector<std::string>& rewards) {
    for (const std::string& reward : rewards) {
        if (!store.Exists(reward + ".json"))
            store.Issues().Add(file, where, "no reward record " + reward);
    }
}

void CheckDataLeaderboard(engine::ContentCheckContext& c) {
    engine::ResourceStore& store = c.store;
    const std::string file = std::string(AssetPath::DataLeaderboard) + ".json";
    DataLeaderboard record;
    if (!store.Exists(file) || !store.LoadRecord(AssetPath::DataLeaderboard, record))
        return;
    if (record.LeaguesData.empty())
        store.Issues().Add(file, "data", "the league data needs at least one league");
    for (size_t l = 0; l < record.LeaguesData.size(); ++l) {
        const LeaderboardLeagueData& league = record.LeaguesData[l];
        const std::string at = "data[" + std::to_string(l) + "]";
        if (league.DaysData.size() != 7)
            store.Issues().Add(file, at + ".daysData", "a league week has seven days");
        for (size_t d = 0; d < league.DaysData.size(); ++d) {
            const LeaderboardDayData& day = league.DaysData[d];
            const std::string dayAt = at + ".daysData[" + std::to_string(d) + "]";
            if (day.NumberTasks < 1 || day.NumberTasks > static_cast<int>(day._taskData.size()))
                store.Issues().Add(file, dayAt + ".numberTasks", "from 1 to the size of the day's table");
            for (size_t t = 0; t < day._taskData.size(); ++t) {
                const LeaderboardTaskData& task = day._taskData[t];
                const std::string taskAt = dayAt + ".taskData[" + std::to_string(t) + "]";
                if (task.Quantity <= 0)
                    store.Issues().Add(file, taskAt + ".quantity", "a task needs a quantity above 0");
                if (task.TaskId == SubTaskId::None)
                    store.Issues().Add(file, taskAt + ".subTaskId", "a task needs a kind");
                CheckRewards(store, file, taskAt + ".rewards", task.Rewards);
            }
        }
        const LeaderboardWeeklyRewardData& target = league.LeaderboardWeeklyRewardData;
        if (!(target.Score > 0))
            store.Issues().Add(file, at + ".leaderboardWeeklyRewardData.Score", "the weekly target needs a score above 0");
        if (target.DataItems.empty())
            store.Issues().Add(file, at + ".leaderboardWeeklyRewardData.DataItems", "the weekly target needs an item");
        for (const ItemType item : target.DataItems) {
            const std::string itemFile = "StaticData/Items/" + std::string(engine::EnumToString(item)) + ".json";
            if (item == ItemType::None || !store.Exists(itemFile))
                store.Issues().Add(file, at + ".leaderboardWeeklyRewardData.DataItems",
                                   "no wardrobe item " + std::string(engine::EnumToString(item)));
        }
        int lastPlace = 0;
        for (size_t b = 0; b < league.PlaceRewardData.size(); ++b) {
            const LeaderboardPlaceRewardData& band = league.PlaceRewardData[b];
            const std::string bandAt = at + ".placeRewardData[" + std::to_string(b) + "]";
            if (band.FromPlace <= lastPlace || band.ToPlace < band.FromPlace)
                store.Issues().Add(file, bandAt, "place bands go up in order without overlapping");
            lastPlace = std::max(lastPlace, band.ToPlace);
            CheckRewards(store, file, bandAt + ".DataRewards", band.DataRewards);
        }
    }
}

}  // namespace

void RegisterLeaderboardContent(engine::ContentRegistry& registry) {
    registry.checks.push_back(CheckDataLeaderboard);
    registry.checks.emplace_back([](engine::ContentCheckContext& c) {
        CheckHudElementRoot<LeaderboardButton>(c, HUDElementId::LeaderboardButton, "LeaderboardButton");
    });
    registry.components.Register<LeaderboardButton>("LeaderboardButton",
                                                    [](LeaderboardButton& b, engine::FieldReader& f) {
                                                        f.ReadComponent("timer", b._timer);
                                                        f.ReadComponent("buyInfo", b._buyInfo);
                                                    });
}

}  // namespace game
