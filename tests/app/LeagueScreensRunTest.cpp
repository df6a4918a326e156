/*
 * Drives the league window, a player's info window and the name window through scripted taps, one
 * headless run per step. Each run starts the game again on the same data folder, so open windows
 * are gone but claimed rewards, joined divisions and names carry over. The paths to tap next are
 * read from the dump of the run before, which works only while the screens build the same paths
 * each time. The steps therefore depend on their order: join, add bots, claim, rank, look at a
 * bot, rename.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/Application.h"
#include "app/CommandLine.h"
#include "app/LeagueBotsCommand.h"
#include "engine/data/UniversalTime.h"
#include "infrastructure/save/SaveLoadService.h"
#include "support/GameRun.h"
#include "support/OwnDataFolder.h"

namespace {

using testsupport::OwnDataFolder;

// The button shows once the backend has started.
const std::string kLeagueButton = "wait 3\ntap-ui UIRoot/HUD/Main/LeaderboardButton/Button\nwait 1\n";
// Ends in a slash, so that a tab's name can be appended directly.
const std::string kPanel = "UIRoot/High/General/LeaderboardPanel/Content/";

// Headless runs of one install at the fourth level on a Wednesday morning.
class LeagueScreensRun : public ::testing::Test {
protected:
    // Level 2 of location 0 is the fourth core level, where the league counts.
    void WriteSave() const {
        std::filesystem::create_directories(data.Path());
        std::ofstream(data.Path() / "GeneralData.so")
            << nlohmann::json({{"Version", 1}, {"CurrentLocation", 0}, {"CurrentLevel", 2}}).dump();
        std::ofstream(data.Path() / "MainStorage.so")
            << nlohmann::json({{"Version", 1},
                               {"OtherData", {{"LevelIsOpen", true}}},
                               {"MoneyData", {{"Money", 500}}},
                               {"WorkshopData", {{"WorkshopsLevels", {{"Spear", 5}, {"Poleaxe", 3}}}}}})
                   .dump();
    }

    nlohmann::json Play(const std::string& script, double seconds = 0) {
        const std::filesystem::path file = data.Path() / "screens.script";
        std::ofstream(file) << script;
        app::Options o;
        o.headless = true;
        o.seed = 17;
        o.dump = true;
        o.script = file.string();
        // Each run starts at the same moment, so it stays Wednesday however many runs a test
        // plays.
        o.clockStart = *engine::ParseUniversalTime("2026-12-30 09:00:00Z");
        // Zero leaves the duration in the options untouched, and the script alone sets how long
        // the run takes.
        if (seconds > 0)
            o.seconds = seconds;
        std::ostringstream out, err;
        EXPECT_EQ(app::RunApplication(o, out, err), 0) << err.str();
        // The next run happens in this same process, so the storage is reset once this one is
        // over.
        game::SaveLoadService::ResetStorage();
        return testsupport::LastDumpLine(out.str());
    }

    const OwnDataFolder data{"league-screens-run"};
};

TEST_F(LeagueScreensRun, TheLeagueWindowABotsWindowAndANewNameWithMarkup) {
    WriteSave();
    // The first run joins division 1 and makes products for Monday's and Wednesday's crafting tasks.
    const nlohmann::json first = Play("wait 90\n");
    // The bots below are put into division 1; the ranking can show them only if the player has
    // joined that one.
    ASSERT_EQ(first["league"]["division"], 1) << first["league"].dump();
    std::ostringstream bots;
    ASSERT_EQ(app::RunLeagueBots(0, 1, bots), 0) << bots.str();

    // The league window from the HUD button: claim Monday's finished task, then the ranking and a bot.
    const nlohmann::json opened = Play(kLeagueButton);
    const nlohmann::json& panel = opened["leaguePanel"];
    ASSERT_TRUE(panel.is_object()) << opened["windows"].dump();
    EXPECT_EQ(panel["tab"], "tasks");
    // The window opens on Monday, day 0, although the clock says Wednesday, day 2.
    EXPECT_EQ(panel["day"], 0);
    // If several tasks have a reward waiting, the last one's path is kept; one is enough for the
    // claim.
    std::string claim;
    for (const auto& task : panel["tasks"]) {
        if (task["state"] == "Reward")
            claim = task["path"];
    }
    ASSERT_FALSE(claim.empty()) << panel["tasks"].dump();
    const double crystals = opened["crystals"];

    // The run above only looked, so the reward is still unclaimed and its crystals are the amount
    // to compare with. The window has to be opened again before the claim can be tapped.
    const nlohmann::json ranked = Play(kLeagueButton + "tap-ui " + claim + "\nwait 1\n" + "tap-ui " + kPanel +
                                       "RankingTab\nwait 1\n");
    EXPECT_GT(ranked["crystals"].get<double>(), crystals);
    bool complete = false;
    for (const auto& task : ranked["league"]["tasks"])
        complete = complete || (task["day"] == 0 && task["state"] == "Complete");
    EXPECT_TRUE(complete) << ranked["league"]["tasks"].dump();
    const nlohmann::json& ranking = ranked["leaguePanel"];
    ASSERT_EQ(ranking["tab"], "ranking");
    // The 50 bots alone reach this number; the player's own row may come on top.
    ASSERT_GE(ranking["rows"].size(), 50u);
    // With rich text off, tags in a player's name are drawn as plain characters.
    for (const auto& row : ranking["rows"])
        EXPECT_EQ(row["richText"], false);
    // Path and name come from the same row, so the info window opened by that path can be checked
    // against that name.
    const std::string bot = ranking["rows"][0]["path"];
    const std::string botName = ranking["rows"][0]["name"];

    const nlohmann::json info = Play(kLeagueButton + "tap-ui " + kPanel + "RankingTab\nwait 1\ntap-ui " + bot +
                                     "\nwait 1\n");
    ASSERT_TRUE(info["playerInfo"].is_object());
    EXPECT_EQ(info["playerInfo"]["name"], botName);

    // A new name with markup through the name window.
    const nlohmann::json renamed = Play(
        "wait 3\ntap-ui UIRoot/HUD/Main/Top/Profile/NameButton\nwait 1\n"
        "tap-ui UIRoot/High/Main/ProfileNamePanel/Content/NameInput\n"
        "type <b>Ann</b>\n"
        "tap-ui UIRoot/High/Main/ProfileNamePanel/Content/ApplyButton\nwait 1\n");
    ASSERT_TRUE(renamed["profileWidget"].is_object());
    // The tags must come back exactly as typed, neither stripped nor turned into bold text.
    EXPECT_EQ(renamed["profileWidget"]["name"], "<b>Ann</b>");
    EXPECT_EQ(renamed["profileWidget"]["richText"], false);
    EXPECT_FALSE(testsupport::Lists(renamed["windows"], "ProfileNamePanel"));

    // A fresh start shows that the name was stored and not just put into the widget.
    const nlohmann::json next = Play("wait 2\n");
    EXPECT_EQ(next["profile"]["name"], "<b>Ann</b>");
    EXPECT_EQ(next["profileWidget"]["name"], "<b>Ann</b>");
}

}  // namespace
