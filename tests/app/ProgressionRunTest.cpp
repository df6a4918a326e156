/*
 * Plays the claim and chest flow of the first level from end to end, as four headless runs over
 * one data folder, and reads each result from the JSON dump the run leaves. Progress passes
 * between runs through the saved files, since Play clears the in-memory storage after every run.
 * The runs depend on their order: the first brings a sub-task to its reward, the second claims two
 * rewards and queues a chest, the third opens the chest, and the fourth checks what was kept.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "infrastructure/bootstrap/GameBootstrap.h"
#include "infrastructure/save/SaveLoadService.h"
#include "support/GameRun.h"
#include "support/OwnDataFolder.h"
#include "support/ScriptedRun.h"
#include "support/TempFolder.h"

namespace {

using nlohmann::json;

const std::string kPopup = "UIRoot/High/Main/OpenPopup/Content/Button";
const std::string kClaim = "UIRoot/HUD/Main/Tasks/Under/Complete/RewardButton";
const std::string kOpenChest = "UIRoot/HUD/Main/ChestButton/OpenButton";
const std::string kTap = "UIRoot/High/Main/ItemsRewardsPopup/TapButton";

// Headless runs of one install on the first level: its sub-tasks, their claims and the chests they
// give, played through the HUD.
class ProgressionRun : public ::testing::Test {
protected:
    // The flag is static, so a value left by a run would reach later tests in the same process.
    // The destructor restores it even when a failed ASSERT ends the test early.
    ~ProgressionRun() override { game::GameBootstrap::EnableTutorial = false; }

    // The leading second lets boot and the loading scene pass, so the first action of the script
    // finds a loaded level.
    json Play(const std::string& script, bool tutorial = true) {
        const json dump = testsupport::PlayTimed(scripts, "wait 1\n" + script, [tutorial](app::Options& o) {
                              o.noTutorial = !tutorial;
                          }).dump;
        // Without the reset the next run would go on from this run's memory, and the checks would
        // no longer prove that progress was saved.
        game::SaveLoadService::ResetStorage();
        return dump;
    }

    // The wait after the tap gives the UI time to react; to_string writes six decimals, so the
    // default becomes "wait 0.500000".
    static std::string Tap(const std::string& path, double wait = 0.5) {
        return "tap-ui " + path + "\nwait " + std::to_string(wait) + "\n";
    }
    static bool HasButton(const json& dump, const std::string& path) {
        const json& buttons = dump["buttons"];
        return std::any_of(buttons.begin(), buttons.end(), [&](const json& b) { return b["path"] == path; });
    }
    static std::string ButtonText(const json& dump, const std::string& path) {
        for (const json& b : dump["buttons"]) {
            if (b["path"] == path)
                return b["text"];
        }
        return "<none>";
    }
    static bool HasWindow(const json& dump, const std::string& id) {
        const json& windows = dump["windows"];
        return std::find(windows.begin(), windows.end(), id) != windows.end();
    }

    const testsupport::OwnDataFolder data{"progression-run"};
    const testsupport::TempFolder scripts;
};

TEST_F(ProgressionRun, ClaimsPayAndQueueAChestThatOpensIntoWardrobeItems) {
    const json bought = Play(testsupport::kSkipFirstComic + Tap(kPopup) + "tap-world Spot_Dagger\nwait 0.2\n" +
                             Tap("UIRoot/Normal/Main/BuyWorkshopPanel/Button"));
    const json& first = bought["subTasks"]["list"][0];
    EXPECT_EQ(first["kind"], "OpenForge");
    EXPECT_EQ(first["state"], "Reward") << bought["subTasks"].dump();
    EXPECT_EQ(first["reward"], json({{"type", "Gold"}, {"count", 50.0}}));
    // A finished sub-task stays current until its reward is claimed, so the index has not moved
    // yet.
    EXPECT_EQ(bought["subTasks"]["current"], 0);
    EXPECT_TRUE(HasButton(bought, kClaim));
    EXPECT_EQ(bought["tutorial"]["enabled"], true);
    // The first level closes for its price alone.
    EXPECT_EQ(bought["renovation"], json({{"requirements", json::array()}, {"canRenovate", false}}));
    const double gold = bought["gold"];

    // The first claim pays its gold; the debug key fills the second, whose claim queues a chest.
    const json claimed = Play(Tap(kClaim) + "key P\nwait 0.1\nkey P\nwait 0.1\nkey P\nwait 0.1\n" + Tap(kClaim));
    // A lower bound: the claim adds 50, and other income during the run may add more.
    EXPECT_GE(claimed["gold"].get<double>(), gold + 50);
    EXPECT_EQ(claimed["subTasks"]["list"][0]["state"], "Complete");
    EXPECT_EQ(claimed["subTasks"]["list"][1]["state"], "Complete");
    EXPECT_EQ(claimed["subTasks"]["current"], 2);
    // ASSERT, because the next line indexes the queue and a const json must not be indexed past
    // its end.
    ASSERT_EQ(claimed["chests"]["queue"].size(), 1u) << claimed["chests"].dump();
    const json chest = claimed["chests"]["queue"][0];
    EXPECT_EQ(chest["type"], "Small_Box");
    ASSERT_EQ(chest["items"].size(), 2u);
    EXPECT_FALSE(HasButton(claimed, kOpenChest)) << "the tutorial has not shown the chest button yet";
    EXPECT_EQ(claimed["wardrobe"], json::array());

    // With the tutorial off the button opens the chest: two reveals, both shown, then the exit.
    const json opened = Play(Tap(kOpenChest, 1) + Tap(kTap, 1) + Tap(kTap, 1) + Tap(kTap, 1), false);
    EXPECT_EQ(opened["tutorial"]["enabled"], false);
    EXPECT_TRUE(HasWindow(opened, "ItemsRewardsPopup"));
    EXPECT_EQ(ButtonText(opened, kTap), "Tap to exit");
    std::vector<std::string> owned, rolled;
    for (const json& item : opened["wardrobe"])
        owned.push_back(item["type"]);
    for (const json& item : chest["items"])
        rolled.push_back(item);
    // Sorting both lists makes the comparison ignore order but still count duplicates.
    std::sort(owned.begin(), owned.end());
    std::sort(rolled.begin(), rolled.end());
    EXPECT_EQ(owned, rolled);
    EXPECT_EQ(opened["chests"]["queue"], json::array());

    const json closed = Play("", false);
    EXPECT_FALSE(HasWindow(closed, "ItemsRewardsPopup"));
    EXPECT_EQ(closed["wardrobe"].size(), 2u) << "the revealed items stay owned";
    EXPECT_EQ(closed["chests"]["queue"], json::array());
}

}  // namespace
