#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "support/GameRun.h"
#include "support/OwnDataFolder.h"
#include "support/ScriptedRun.h"
#include "support/TempFolder.h"

namespace {

const char* kPopupButton = "UIRoot/High/Main/OpenPopup/Content/Button";

// Headless runs of one install: each run plays its script over the same data folder.
class RenovationRun : public ::testing::Test {
protected:
    // A save of the first level the way the game writes plain JSON.
    void WriteMainStorage(const nlohmann::json& storage) const {
        std::filesystem::create_directories(data.Path());
        std::ofstream(data.Path() / "MainStorage.so") << storage.dump();
    }

    nlohmann::json Play(const std::string& script) { return testsupport::PlayDump(scripts, script); }

    static bool HasWindow(const nlohmann::json& dump, const std::string& id) {
        const nlohmann::json& windows = dump["windows"];
        return std::find(windows.begin(), windows.end(), id) != windows.end();
    }

    const testsupport::OwnDataFolder data{"renovation-run"};
    const testsupport::TempFolder scripts;
};

TEST_F(RenovationRun, ThePopupStartsPlayOnceAndTheOpenedLevelIsSaved) {
    const nlohmann::json waiting = Play("wait 1\n");
    EXPECT_EQ(waiting["timeScale"], 0.0);
    EXPECT_TRUE(HasWindow(waiting, "OpenPopup"));

    const nlohmann::json playing = Play(std::string("wait 1\ntap-ui ") + kPopupButton + "\nwait 0.5\n");
    EXPECT_EQ(playing["timeScale"], 1.0);
    EXPECT_FALSE(HasWindow(playing, "OpenPopup"));

    // The next start remembers the level was opened.
    const nlohmann::json again = Play("wait 1\n");
    EXPECT_FALSE(HasWindow(again, "OpenPopup"));
}

TEST_F(RenovationRun, RenovatingTheFirstLevelLoadsTheSecondAndSavesIt) {
    // The requirement met (the dagger workshop at level 2) and the gold at the price.
    WriteMainStorage({{"Version", 1},
                      {"MoneyData", {{"Money", 600}}},
                      {"WorkshopData", {{"WorkshopsLevels", {{"Dagger", 2}}}}}});
    const nlohmann::json won =
        Play(std::string(testsupport::kSkipFirstComic) + "tap-ui " + kPopupButton +
             "\nwait 0.5\ntap-ui UIRoot/HUD/Main/Bottom/RenovateButton\nwait 0.5\n"
             "tap-ui UIRoot/Normal/Main/RenovatePanel/Content/RenovateButton\nwait 2\n");
    EXPECT_EQ(won["scenes"], nlohmann::json::array({"Story_Location_2", "Meta"}));
    EXPECT_EQ(won["level"], "Location_2");
    EXPECT_EQ(won["gold"], 10.0);  // the won world starts anew
    EXPECT_EQ(won["workshops"], nlohmann::json::array());
    EXPECT_TRUE(HasWindow(won, "OpenPopup"));
    // The first level's comic plays on over the load of the second.
    EXPECT_EQ(won["comic"], nlohmann::json({{"showing", true}, {"number", 1}}));

    const nlohmann::json next = Play("wait 1\n");
    EXPECT_EQ(next["scenes"], nlohmann::json::array({"Story_Location_2", "Meta"}));
}

TEST_F(RenovationRun, TheHudButtonOpensTheRenovateWindowAndShortOfGoldNothingIsWon) {
    WriteMainStorage({{"Version", 1},
                      {"MoneyData", {{"Money", 499}}},
                      {"WorkshopData", {{"WorkshopsLevels", {{"Dagger", 2}}}}}});
    const nlohmann::json dump = Play(std::string(testsupport::kSkipFirstComic) + "tap-ui " + kPopupButton +
                                     "\nwait 0.5\ntap-ui UIRoot/HUD/Main/Bottom/RenovateButton\nwait 0.5\n");
    EXPECT_EQ(dump["scenes"], nlohmann::json::array({"Story_Location_1", "Meta"}));
    EXPECT_TRUE(HasWindow(dump, "RenovatePanel"));
}

// A new player's first level, played through its windows as a finger would: the popup opens the
// level, the buy card builds the first workshop and its slot crate is opened, the upgrade card
// meets the requirement, the shop earns the price and the renovate window wins the level.
TEST_F(RenovationRun, AFreshLevelIsBoughtPlayedAndRenovatedThroughItsWindows) {
    const std::string open = std::string(testsupport::kSkipFirstComic) + "tap-ui " + kPopupButton + "\nwait 0.2\n";
    const std::string build =
        "tap-world Spot_Dagger\nwait 0.2\ntap-ui UIRoot/Normal/Main/BuyWorkshopPanel/Button\nwait 0.5\n"
        "tap-world SlotCrate\nwait 60\n";
    const std::string upgrade =
        "tap-world Workshop\nwait 0.2\ntap-ui UIRoot/Normal/Main/UpgradeWorkshopPanel/Button\n";
    const std::string renovate =
        "tap-ui UIRoot/HUD/Main/Bottom/RenovateButton\nwait 0.5\n"
        "tap-ui UIRoot/Normal/Main/RenovatePanel/Content/RenovateButton\nwait 2\n";
    // The window wins only with the requirement met and the price reached.
    const nlohmann::json won = Play(open + build + upgrade + "wait 1500\n" + renovate);
    EXPECT_GE(won["paid"].get<double>(), 500.0);
    EXPECT_EQ(won["scenes"], nlohmann::json::array({"Story_Location_2", "Meta"}));
    EXPECT_EQ(won["workshops"], nlohmann::json::array());
    EXPECT_TRUE(HasWindow(won, "OpenPopup"));

    // The win was saved: the next start is the second level.
    const nlohmann::json next = Play("wait 1\n");
    EXPECT_EQ(next["scenes"], nlohmann::json::array({"Story_Location_2", "Meta"}));
    EXPECT_EQ(next["level"], "Location_2");
}

}  // namespace
