/*
 * Registers the league's components with the content system and adds the checks of its static
 * data. A registration pairs a type name with a reader that fills the component's fields from
 * named entries. The data check walks the leagues, then their days, tasks, weekly target and place
 * bands, building a path such as "data[0].daysData[2]" on the way so that a reported issue points
 * at its entry. Problems are collected as issues in the store rather than thrown, so one run can
 * report several.
 */
#include "online/leaderboard/LeaderboardContent.h"

#include <string>

#include "engine/resources/FieldReader.h"
#include "engine/resources/ResourceStore.h"
#include "infrastructure/countdown/DayAndHoursUITimer.h"
#include "infrastructure/helpers/UIBuyInfo.h"
#include "infrastructure/staticdata/AssetPath.h"
#include "infrastructure/windows/HudElementCheck.h"
#include "infrastructure/windows/WindowsContent.h"
#include "level/wardrobe/WardrobeContent.h"
#include "online/leaderboard/DataLeaderboard.h"
#include "online/leaderboard/LeaderboardButton.h"
#include "online/leaderboard/screens/LeaderboardPanel.h"
#include "online/leaderboard/screens/LeaderboardPlacePanel.h"
#include "online/leaderboard/screens/LeaderboardPlayerInfoPanel.h"
#include "online/leaderboard/screens/LeaderboardRewardWidget.h"
#include "online/leaderboard/screens/LeaderboardTasksPanel.h"

namespace game {

namespace {

// Reward paths are stored without an extension, so ".json" is added for the lookup but left out of
// the message. `where` is the path of the list that holds the reward, shared by the entries of
// that list, and an empty list passes.
void CheckRewards(engine::ResourceStore& store, const std::string& file, const std::string& where,
                  const std::vector<std::string>& rewards) {
    for (const std::string& reward : rewards) {
        if (!store.Exists(reward + ".json"))
            store.Issues().Add(file, where, "no reward record " + reward);
    }
}

// Walks the whole league record and goes on after a finding, so a bad entry does not hide later
// ones.
void CheckDataLeaderboard(engine::ContentCheckContext& c) {
    engine::ResourceStore& store = c.store;
    const std::string file = std::string(AssetPath::DataLeaderboard) + ".json";
    DataLeaderboard record;
    // A file that does not exist or a record that does not load ends this check without an issue
    // of its own, since there is nothing to walk.
    if (!store.Exists(file) || !store.LoadRecord(AssetPath::DataLeaderboard, record))
        return;
    // The service falls back to league 0 for an unknown index, so an empty list would leave it
    // with no league at all.
    if (record.LeaguesData.empty())
        store.Issues().Add(file, "data", "the league data needs at least one league");
    for (size_t l = 0; l < record.LeaguesData.size(); ++l) {
        const LeaderboardLeagueData& league = record.LeaguesData[l];
        const std::string at = "data[" + std::to_string(l) + "]";
        // A wrong number of days is reported, yet the loop below still checks the days that are
        // there.
        if (league.DaysData.size() != 7)
            store.Issues().Add(file, at + ".daysData", "a league week has seven days");
        for (size_t d = 0; d < league.DaysData.size(); ++d) {
            const LeaderboardDayData& day = league.DaysData[d];
            const std::string dayAt = at + ".daysData[" + std::to_string(d) + "]";
            // Valid counts run from 1 to the table size: with three entries, 3 passes while 0 and
            // 4 are reported. An empty table fails for whatever count is given. The cast keeps the
            // comparison signed.
            if (day.NumberTasks < 1 || day.NumberTasks > static_cast<int>(day._taskData.size()))
                store.Issues().Add(file, dayAt + ".numberTasks", "from 1 to the size of the day's table");
            for (size_t t = 0; t < day._taskData.size(); ++t) {
                const LeaderboardTaskData& task = day._taskData[t];
                const std::string taskAt = dayAt + ".taskData[" + std::to_string(t) + "]";
                // The service raises a task's value by one and compares it with this quantity, so
                // 0 would be met by the first step, just like 1.
                if (task.Quantity <= 0)
                    store.Issues().Add(file, taskAt + ".quantity", "a task needs a quantity above 0");
                // Progress is matched by this kind, so a task without one could not be told apart
                // by what the player does.
                if (task.TaskId == SubTaskId::None)
                    store.Issues().Add(file, taskAt + ".subTaskId", "a task needs a kind");
                CheckRewards(store, file, taskAt + ".rewards", task.Rewards);
            }
        }
        const LeaderboardWeeklyRewardData& target = league.LeaderboardWeeklyRewardData;
        // The negated comparison also catches a NaN score, which `Score <= 0` would let through.
        if (!(target.Score > 0))
            store.Issues().Add(file, at + ".leaderboardWeeklyRewardData.Score", "the weekly target needs a score above 0");
        if (target.DataItems.empty())
            store.Issues().Add(file, at + ".leaderboardWeeklyRewardData.DataItems", "the weekly target needs an item");
        for (const ItemType item : target.DataItems) {
            // The file name comes from the enum's own name, so renaming an ItemType value means
            // renaming its record under StaticData/Items as well.
            const std::string itemFile = "StaticData/Items/" + std::string(engine::EnumToString(item)) + ".json";
            // None is rejected before the store is asked, so it is reported even if a file of that
            // name exists.
            if (item == ItemType::None || !store.Exists(itemFile))
                store.Issues().Add(file, at + ".leaderboardWeeklyRewardData.DataItems",
                                   "no wardrobe item " + std::string(engine::EnumToString(item)));
        }
        // The highest place covered so far. Starting from 0 makes a first band that begins at
        // place 0 or below an issue.
        int lastPlace = 0;
        for (size_t b = 0; b < league.PlaceRewardData.size(); ++b) {
            const LeaderboardPlaceRewardData& band = league.PlaceRewardData[b];
            const std::string bandAt = at + ".placeRewardData[" + std::to_string(b) + "]";
            // Both ends of a band are inclusive, so the next must start after the last covered
            // place. After 1-1 and 2-3, a band 3-10 is reported because place 3 is already taken,
            // while 5-10 passes: gaps are allowed, and a place in a gap earns no reward.
            if (band.FromPlace <= lastPlace || band.ToPlace < band.FromPlace)
                store.Issues().Add(file, bandAt, "place bands go up in order without overlapping");
            // The maximum keeps a reversed band from lowering the mark: after 1-3, a band 5-2 is
            // reported and the mark stays at 3, so the following band is still measured against
            // place 3.
            lastPlace = std::max(lastPlace, band.ToPlace);
            CheckRewards(store, file, bandAt + ".DataRewards", band.DataRewards);
        }
    }
}

// The quoted names are the keys the fields are read by. A member can be renamed freely, but a
// changed key must be changed in the content that uses it too. ReadComponent fills a single
// reference, ReadComponents and ReadSprites fill lists, and ReadTemplate is used for the widgets
// and previews given as templates.
void RegisterLeaderboardScreens(engine::ComponentRegistry& c) {
    c.Register<LeaderboardRewardWidget>("LeaderboardRewardWidget", [](LeaderboardRewardWidget& w, engine::FieldReader& f) {
        f.ReadComponent("icon", w._icon);
        f.ReadComponent("value", w._value);
    });
    c.Register<LeaderboardPanel>("LeaderboardPanel", [](LeaderboardPanel& p, engine::FieldReader& f) {
        // Reads the fields shared by windows before the panel's own. The window types registered
        // here start with this call, and a new window needs it as well.
        ReadWindowsWithContent(p, f);
        f.ReadComponent("tasksStateSwitcher", p._tasksStateSwitcher);
        f.ReadComponent("placeStateSwitcher", p._placeStateSwitcher);
        f.ReadComponent("closeButton", p._closeButton);
    });
    // The popup LeaderboardService opens after paying a place reward. Its Init receives the new
    // league's index and the reward paths, while the fields here supply the parts that display
    // them.
    c.Register<LeaderboardNewLeaguePanel>("LeaderboardNewLeaguePanel", [](LeaderboardNewLeaguePanel& p, engine::FieldReader& f) {
        ReadWindowsWithContent(p, f);
        f.ReadComponent("icon", p._icon);
        f.ReadSprites("rankIconSprites", p._rankIconSprites);
        f.ReadComponent("league", p._league);
        f.ReadComponent("rewardContent", p._rewardContent);
        f.ReadTemplate("rewardWidget", p._rewardWidget);
        f.ReadComponent("closeButton", p._closeButton);
    });
    c.Register<LeaderboardRulesPanel>("LeaderboardRulesPanel", [](LeaderboardRulesPanel& p, engine::FieldReader& f) {
        ReadWindowsWithContent(p, f);
        f.ReadComponent("closeButton", p._closeButton);
    });
    c.Register<LeaderboardDayButton>("LeaderboardDayButton", [](LeaderboardDayButton& b, engine::FieldReader& f) {
        f.ReadComponent("textMesh", b._textMesh);
        f.ReadComponent("buttonStateSwitcher", b._buttonStateSwitcher);
        f.ReadComponent("buyInfo", b._buyInfo);
    });
    // One task row: the reward widgets are made for `rewardsContent` from a template with the same
    // key as in the new-league popup.
    c.Register<LeaderboardTasksRewardWidget>("LeaderboardTasksRewardWidget",
                                             [](LeaderboardTasksRewardWidget& w, engine::FieldReader& f) {
                                                 f.ReadComponent("description", w._description);
                                                 f.ReadComponent("count", w._count);
                                                 f.ReadComponent("switcher", w._switcher);
                                                 f.ReadComponent("rewardsContent", w._rewardsContent);
                                                 f.ReadTemplate("rewardWidget", w._rewardWidget);
                                                 f.ReadObject("blackScreen", w._blackScreen);
                                             });
    c.Register<LeaderboardScoreTargetWidget>("LeaderboardScoreTargetWidget",
                                             [](LeaderboardScoreTargetWidget& w, engine::FieldReader& f) {
                                                 f.ReadComponent("score", w._score);
                                                 f.ReadComponent("barFill", w._barFill);
                                                 f.ReadComponent("widget", w._widget);
                                                 f.ReadObject("icon", w._icon);
                                             });
    // Despite its name this is a plain component, not a window, so it has no shared window fields
    // to read.
    c.Register<LeaderboardTasksPanel>("LeaderboardTasksPanel", [](LeaderboardTasksPanel& p, engine::FieldReader& f) {
        f.ReadComponent("leagueName", p._leagueName);
        f.ReadComponent("scoreTargetWidget", p._scoreTargetWidget);
        f.ReadComponent("profileInfo", p._profileInfo);
        // A list whose length comes from the content, so code that indexes it by day depends on
        // how many buttons are listed there.
        f.ReadComponents("dayButtons", p._dayButtons);
        f.ReadTemplate("tasksRewardWidget", p._tasksRewardWidget);
        f.ReadComponent("tasksContent", p._tasksContent);
        f.ReadComponent("timer", p._timer);
    });
    c.Register<LeaderboardProfileInfo>("LeaderboardProfileInfo", [](LeaderboardProfileInfo& w, engine::FieldReader& f) {
        f.ReadComponent("name", w._name);
        f.ReadComponent("rank", w._rank);
        f.ReadComponent("score", w._score);
        f.ReadComponent("icon", w._icon);
        f.ReadComponent("rankIcon", w._rankIcon);
        // The same key is read by the new-league popup, but into its own list, so a changed set of
        // rank icons has to be given in both places.
        f.ReadSprites("rankIconSprites", w._rankIconSprites);
        f.ReadComponent("rewardsContent", w._rewardsContent);
        f.ReadTemplate("rewardWidget", w._rewardWidget);
        f.ReadComponent("button", w._button);
    });
    c.Register<LeaderboardPlacePanel>("LeaderboardPlacePanel", [](LeaderboardPlacePanel& p, engine::FieldReader& f) {
        f.ReadComponent("leagueName", p._leagueName);
        f.ReadComponent("playerProfileInfo", p._playerProfileInfo);
        f.ReadTemplate("profileWidget", p._profileWidget);
        f.ReadComponent("profilesContent", p._profilesContent);
        f.ReadComponent("timer", p._timer);
    });
    c.Register<LeaderboardProfileWidget>("LeaderboardProfileWidget", [](LeaderboardProfileWidget& w, engine::FieldReader& f) {
        f.ReadComponent("name", w._name);
        f.ReadComponent("icon", w._icon);
    });
    // ReadBoostLines matches the reader signature and is passed directly, so this component's keys
    // are to be looked up in that function.
    c.Register<LeaderboardTotalBoostsInfo>("LeaderboardTotalBoostsInfo", ReadBoostLines);
    c.Register<LeaderboardStatsPanel>("LeaderboardStatsPanel", [](LeaderboardStatsPanel& p, engine::FieldReader& f) {
        f.ReadComponent("generalStatInfoWidget", p._generalStatInfoWidget);
        f.ReadComponents("statInfoWidgets", p._statInfoWidgets);
        f.ReadComponents("propertiesInfo", p._propertiesInfo);
        f.ReadComponent("infoButton", p._infoButton);
    });
    // The window for another player's row, opened through LeaderboardService::OpenPlayerInfoPanel.
    // It reads the same two switcher keys as LeaderboardPanel.
    c.Register<LeaderboardPlayerInfoPanel>("LeaderboardPlayerInfoPanel",
                                           [](LeaderboardPlayerInfoPanel& p, engine::FieldReader& f) {
                                               ReadWindowsWithContent(p, f);
                                               f.ReadComponent("tasksStateSwitcher", p._tasksStateSwitcher);
                                               f.ReadComponent("placeStateSwitcher", p._placeStateSwitcher);
                                               f.ReadComponent("closeButton", p._closeButton);
                                               f.ReadComponent("statsPanel", p._statsPanel);
                                               f.ReadComponent("boostsInfo", p._boostsInfo);
                                               f.ReadComponent("profileWidget", p._profileWidget);
                                               f.ReadComponent("previewSwipeRotate", p._previewSwipeRotate);
                                               f.ReadTemplate("mainPreview", p._mainPreview);
                                               f.ReadTemplate("battlePreview", p._battlePreview);
                                               // Two separate slot lists, so a widget listed under
                                               // one key does not appear in the other.
                                               f.ReadComponents("previewSlotWidgets", p._previewSlotWidgets);
                                               f.ReadComponents("metaPreviewSlotWidgets", p._metaPreviewSlotWidgets);
                                           });
}

}  // namespace

// Fills the registry without loading or checking anything: the checks are stored as functions and
// run later with a context that carries the store.
void RegisterLeaderboardContent(engine::ContentRegistry& registry) {
    registry.checks.push_back(CheckDataLeaderboard);
    // Ties the HUD element id to the component expected at its root. The string has to stay equal
    // to the name the button is registered under below, and the id is the one LeaderboardService
    // creates and destroys.
    registry.checks.emplace_back([](engine::ContentCheckContext& c) {
        CheckHudElementRoot<LeaderboardButton>(c, HUDElementId::LeaderboardButton, "LeaderboardButton");
    });
    // Either reference may be absent: LeaderboardButton::Start tests both before use.
    registry.components.Register<LeaderboardButton>("LeaderboardButton",
                                                    [](LeaderboardButton& b, engine::FieldReader& f) {
                                                        f.ReadComponent("timer", b._timer);
                                                        f.ReadComponent("buyInfo", b._buyInfo);
                                                    });
    RegisterLeaderboardScreens(registry.components);
}

}  // namespace game
