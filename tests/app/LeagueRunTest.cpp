/*
 * Runs the game headless from hand-written saves and checks the league part of its dump: who takes
 * part, in which division, with what score and tasks. A test writes the saves first, then plays
 * one or more runs that share a data folder, and may delete the saves in between to see what the
 * league's own records give back. Scores are checked against the events that gameplay raised
 * during the same run, so the expected sum comes from the run and is not fixed in the test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/Application.h"
#include "app/CommandLine.h"
#include "app/LeagueBotsCommand.h"
#include "engine/data/UniversalTime.h"
#include "infrastructure/save/SaveLoadService.h"
#include "online/leaderboard/LeaderboardTaskEvents.h"
#include "support/GameRun.h"
#include "support/OwnDataFolder.h"

namespace {

using testsupport::OwnDataFolder;

// Headless runs of one install on a Wednesday morning, the saves written as the game writes them.
class LeagueRun : public ::testing::Test {
protected:
    // The level counts from zero within its location: 0 and 2 give Battle_Location_2, 0 and 1 give
    // Battle_Location_1. Each stream is a temporary that closes at the end of its statement, so
    // both files are complete before a run opens them.
    void WriteSave(int location, int level) const {
        std::filesystem::create_directories(data.Path());
        std::ofstream(data.Path() / "GeneralData.so")
            << nlohmann::json({{"Version", 1}, {"CurrentLocation", location}, {"CurrentLevel", level}}).dump();
        // Two workshops that produce from the start.
        std::ofstream(data.Path() / "MainStorage.so")
            << nlohmann::json({{"Version", 1},
                               {"OtherData", {{"LevelIsOpen", true}}},
                               {"MoneyData", {{"Money", 500}}},
                               {"WorkshopData", {{"WorkshopsLevels", {{"Spear", 5}, {"Poleaxe", 3}}}}}})
                   .dump();
    }
    // The backups go too, so no copy of the old progress is left beside the saves. Everything else
    // in the folder stays, which is what lets a later run find its user again.
    void DeleteSaves() const {
        for (const char* name : {"MainStorage.so", "EventStorage.so", "GeneralData.so"}) {
            std::filesystem::remove(data.Path() / name);
            std::filesystem::remove(data.Path() / (std::string(name) + ".bak"));
        }
    }

    // The run's dump, and in `raised` the league score that gameplay reported while the run lasted.
    // With `pauseAt`, the game goes to the background then, which uploads the records.
    nlohmann::json Play(double seconds, double* raised = nullptr, std::optional<double> pauseAt = {}) {
        // The script goes into the data folder, which Play does not create; WriteSave comes first
        // in each test and does.
        const std::filesystem::path script = data.Path() / "league.script";
        std::ofstream(script) << "wait " << seconds << "\n";
        double sum = 0;
        // The handler adds to a local by reference, so the subscription must not outlive this
        // call. Scores of zero or below add nothing to the sum.
        engine::Subscription counting = game::LeaderboardTaskEvents::OnTaskUpgraded().Subscribe(
            [&sum](game::SubTaskId, double score) { sum += score > 0 ? score : 0; });
        app::Options o;
        o.headless = true;
        o.seed = 17;
        o.dump = true;
        o.script = script.string();
        o.clockStart = *engine::ParseUniversalTime("2026-12-30 09:00:00Z");
        o.pauseAt = pauseAt;
        std::ostringstream out, err;
        EXPECT_EQ(app::RunApplication(o, out, err), 0) << err.str();
        // The runs of a test share one process, so the save service's storage is reset after each
        // run, before the test changes the files or starts the next one.
        game::SaveLoadService::ResetStorage();
        if (raised)
            *raised = sum;
        return testsupport::LastDumpLine(out.str())["league"];
    }

    const OwnDataFolder data{"league-run"};
};

TEST_F(LeagueRun, TheFourthLevelPlaysTheLeagueAndALostSaveGetsItsRecordBack) {
    WriteSave(0, 2);  // Battle_Location_2, the fourth core level
    double raised = 0;
    // The pause at 110 s falls inside the 120 s run, so the records are uploaded before the saves
    // are deleted below.
    const nlohmann::json league = Play(120, &raised, 110.0);
    EXPECT_EQ(league["active"], true);
    ASSERT_TRUE(league["userId"].is_string());
    EXPECT_EQ(league["league"], "Bronze");
    EXPECT_EQ(league["division"], 1);
    // Days count from Monday as 0, which makes Wednesday 2.
    EXPECT_EQ(league["day"], 2) << "Wednesday";
    EXPECT_GT(league["score"].get<double>(), 0);
    EXPECT_EQ(league["score"].get<double>(), raised) << "every product made (and each kill) counts";
    ASSERT_FALSE(league["tasks"].empty());
    for (const auto& task : league["tasks"]) {
        // Tasks of the days still to come must not be listed on a Wednesday.
        EXPECT_LE(task["day"].get<int>(), 2);
        EXPECT_TRUE(task["kind"].is_string()) << task.dump();
    }
    bool crafting = false;
    for (const auto& task : league["tasks"])
        crafting = crafting || (task["day"] == 2 && task["kind"] == "CraftingItems" && task["value"].get<int>() > 0);
    EXPECT_TRUE(crafting) << "Wednesday's crafting task counts the products";
    ASSERT_TRUE(league["button"].is_string());
    // From Wednesday 09:00 to Sunday's midnight are 4 days 15 hours; two minutes of play leave 4d
    // 14h 58m, and the button drops the minutes.
    EXPECT_EQ(league["button"], "4d 14h") << "to Sunday's end";
    EXPECT_GT(league["weekSecondsLeft"].get<double>(), 0);
    EXPECT_TRUE(league["top"].is_array());

    DeleteSaves();
    // The clock starts at the same Wednesday morning again, so this run falls in the same league
    // week as the one that uploaded.
    const nlohmann::json back = Play(5);
    EXPECT_EQ(back["userId"], league["userId"]);
    EXPECT_EQ(back["division"], league["division"]);
    EXPECT_GT(back["score"].get<double>(), 0) << "adopted from the league document";
}

TEST_F(LeagueRun, BotsFillTheFirstDivisionSoANewPlayerGetsTheSecond) {
    std::ostringstream bots;
    // The bots are created before the game's first run, because the player's division is settled
    // when he joins; with 50 of them in division 1 he lands in 2.
    ASSERT_EQ(app::RunLeagueBots(0, 1, bots), 0);
    EXPECT_NE(bots.str().find("Created 50 test users for league=0, division=1"), std::string::npos) << bots.str();
    WriteSave(0, 2);
    const nlohmann::json league = Play(5);
    EXPECT_EQ(league["division"], 2);
    EXPECT_EQ(league["top"], nlohmann::json::array()) << "the bots are in the first division";
}

TEST_F(LeagueRun, AtTheThirdLevelNothingCounts) {
    WriteSave(0, 1);  // Battle_Location_1, the third
    double raised = 0;
    const nlohmann::json league = Play(60, &raised);
    // Without this check a score of 0 could also come from a level that made nothing.
    EXPECT_GT(raised, 0) << "the level produces, but no league listens";
    EXPECT_EQ(league["active"], false);
    EXPECT_EQ(league["score"], 0);
    EXPECT_TRUE(league["button"].is_null());
    EXPECT_TRUE(league["weekSecondsLeft"].is_null());
}

}  // namespace
