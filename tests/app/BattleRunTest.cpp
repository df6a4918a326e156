#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "support/OwnDataFolder.h"
#include "support/ScriptedRun.h"
#include "support/TempFolder.h"

namespace {

const std::string kButtons = "BattleInterface/BattleButtonsPanel/";
const std::string kPanelButton = "UIRoot/Normal/Main/BattleRenovatePanel/Content/RenovateButton";

// Headless runs of one install over the same data folder, each playing its script as a finger would.
class BattleRun : public ::testing::Test {
protected:
    // A save at a level already opened, as the game writes plain JSON.
    void WriteSave(int location, int level, const nlohmann::json& main = nlohmann::json::object()) const {
        std::filesystem::create_directories(data.Path());
        std::ofstream(data.Path() / "GeneralData.so")
            << nlohmann::json({{"Version", 1}, {"CurrentLocation", location}, {"CurrentLevel", level}})
                   .dump();
        nlohmann::json storage = {{"Version", 1}, {"OtherData", {{"LevelIsOpen", true}}}};
        storage.merge_patch(main);
        std::ofstream(data.Path() / "MainStorage.so") << storage.dump();
    }

    nlohmann::json Play(const std::string& script) { return testsupport::PlayDump(scripts, script); }

    // Out to the battle (from the battle area, back to the shop first), which frames the nearest live
    // enemy; then the taps on it.
    static std::string Fight(const std::string& enemy, int taps, bool fromShop = false) {
        std::string s = fromShop ? "" : "tap-ui " + kButtons + "BaseButton\nwait 0.5\n";
        s += "tap-ui " + kButtons + "BattleButton\nwait 0.5\n";
        for (int i = 0; i < taps; ++i)
            s += "tap-world " + enemy + "\n";
        return s;
    }

    static const nlohmann::json& Enemy(const nlohmann::json& dump, const std::string& name) {
        static const nlohmann::json none;
        for (const auto& e : dump["enemies"]) {
            if (e["name"] == name)
                return e;
        }
        ADD_FAILURE() << "no enemy " << name;
        return none;
    }
    static bool HasButton(const nlohmann::json& dump, const std::string& path) {
        const auto& buttons = dump["buttons"];
        return std::any_of(buttons.begin(), buttons.end(), [&](const auto& b) { return b["path"] == path; });
    }

    const testsupport::OwnDataFolder data{"battle-run"};
    const testsupport::TempFolder scripts;
};

TEST_F(BattleRun, WinningTheSecondStoryLevelLeadsToTheFirstBattleLevel) {
    // Its renovation wants every workshop at its last star.
    WriteSave(12, 2,
              {{"MoneyData", {{"Money", 2500}}},
               {"WorkshopData",
                {{"WorkshopsLevels",
                  {{"Dagger", 50}, {"Ingot", 50}, {"Shield", 50}, {"Axe", 50}, {"Sword", 50}, {"Crossbow", 50}}}}}});
    const nlohmann::json won = Play(
        "wait 1\ntap-ui UIRoot/HUD/Main/Bottom/RenovateButton\nwait 0.5\n"
        "tap-ui UIRoot/Normal/Main/RenovatePanel/Content/RenovateButton\nwait 2\n");
    EXPECT_EQ(won["scenes"], nlohmann::json::array({"Battle_Location_1", "Meta"}));
    EXPECT_EQ(won["location"], "Battle");
    EXPECT_EQ(won["enemies"].size(), 7u);
}

TEST_F(BattleRun, TapsKillEveryEnemyAndTheBossOfTheFirstBattleLevelAndWinIntoTheSecond) {
    WriteSave(0, 1);
    const nlohmann::json start = Play("wait 1\n");
    EXPECT_EQ(start["scenes"], nlohmann::json::array({"Battle_Location_1", "Meta"}));
    EXPECT_EQ(Enemy(start, "Boss")["boss"], true);
    EXPECT_EQ(Enemy(start, "Boss")["hp"], 30.0);
    EXPECT_EQ(start["battle"]["inBattleZone"], false);
    EXPECT_FALSE(HasButton(start, "UIRoot/HUD/Main/Bottom/RenovateButton")) << "a battle level hides it";

    // Out to the battle; two taps on the tutorial enemy, then its death.
    const nlohmann::json hurt =
        Play("wait 1\ntap-ui " + kButtons +
             "BattleButton\nwait 0.5\ntap-world TutorialEnemy\ntap-world TutorialEnemy\n");
    EXPECT_EQ(hurt["battle"]["inBattleZone"], true);
    EXPECT_EQ(Enemy(hurt, "TutorialEnemy")["hp"], 3.0);
    EXPECT_EQ(hurt["battle"]["kills"], 0);
    const nlohmann::json killed = Play("wait 1\n" + Fight("TutorialEnemy", 3, true));
    EXPECT_EQ(Enemy(killed, "TutorialEnemy")["hp"], 0.0);
    EXPECT_EQ(killed["battle"]["kills"], 1);
    EXPECT_GT(killed["battle"]["progress"].get<double>(), 0.0);

    // A restart finds it dead, hidden; the renovate window stays shut while the boss lives.
    const nlohmann::json restarted = Play("wait 1\ntap-ui BattleInterface/BattleRenovateButton\nwait 0.5\n");
    EXPECT_EQ(Enemy(restarted, "TutorialEnemy")["hp"], 0.0);
    EXPECT_EQ(Enemy(restarted, "TutorialEnemy")["active"], false);
    EXPECT_EQ(restarted["battle"]["bossDead"], false);
    EXPECT_FALSE(HasButton(restarted, kPanelButton));
    EXPECT_EQ(Enemy(restarted, "Boss")["inFight"], false);

    // The rest, nearest first; the ships sail in one after the other, and the last plain enemy's death
    // opens the boss's fight.
    const nlohmann::json open =
        Play("wait 1\n" + Fight("Enemy_1", 8, true) + Fight("Enemy_2", 10) + "wait 4\n" + Fight("Ship_1", 6) +
             "wait 4.5\n" + Fight("Ship_2", 6) + Fight("Enemy_3", 12));
    EXPECT_EQ(Enemy(open, "Boss")["inFight"], true);
    EXPECT_EQ(open["battle"]["kills"], 6);
    const nlohmann::json bossDead = Play("wait 1\n" + Fight("Boss", 30, true) +
                                         "wait 0.5\ntap-ui BattleInterface/BattleRenovateButton\nwait 0.5\n");
    EXPECT_EQ(bossDead["battle"]["bossDead"], true);
    EXPECT_EQ(bossDead["battle"]["progress"], 1.0);
    EXPECT_TRUE(HasButton(bossDead, kPanelButton));

    const nlohmann::json won = Play("wait 1\ntap-ui BattleInterface/BattleRenovateButton\nwait 0.5\ntap-ui " +
                                    kPanelButton + "\nwait 2\n");
    EXPECT_EQ(won["scenes"], nlohmann::json::array({"Battle_Location_2", "Meta"}));
    EXPECT_EQ(won["level"], "Location_2");
    const nlohmann::json& gates = Enemy(won, "Gates");
    EXPECT_EQ(gates["kind"], "GatesWithArchers");
    EXPECT_EQ(gates["boss"], true);
    EXPECT_EQ(won["battle"]["bossDead"], false);
}

}  // namespace
