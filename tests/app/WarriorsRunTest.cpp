/*
 * Writes a save for a chosen battle level, lets the game run headless for a while and checks the
 * counters and lists of its dump. WriteSave has to come before Play, which starts the game over
 * the fixture's data folder. Two tests only wait and watch the battle go on by itself; the last
 * one taps through a won level.
 */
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

// Headless runs of a battle level from a save with its workshops built, as the game writes plain JSON.
class WarriorsRun : public ::testing::Test {
protected:
    // `built` maps a workshop to its level, and `other` adds to the save's OtherData.
    void WriteSave(int level, const nlohmann::json& built,
                   const nlohmann::json& other = nlohmann::json::object()) const {
        std::filesystem::create_directories(data.Path());
        std::ofstream(data.Path() / "GeneralData.so")
            << nlohmann::json({{"Version", 1}, {"CurrentLocation", 0}, {"CurrentLevel", level}}).dump();
        nlohmann::json others = {{"LevelIsOpen", true}};
        // A merge patch keeps the keys that `other` does not name: passing Enemies leaves
        // LevelIsOpen true. A null value in it would remove the key.
        others.merge_patch(other);
        std::ofstream(data.Path() / "MainStorage.so")
            << nlohmann::json(
                   {{"Version", 1}, {"OtherData", others}, {"WorkshopData", {{"WorkshopsLevels", built}}}})
                   .dump();
    }

    nlohmann::json Play(const std::string& script) { return testsupport::PlayDump(scripts, script); }

    const testsupport::OwnDataFolder data{"warriors-run"};
    const testsupport::TempFolder scripts;
};

// Nobody taps: the warriors are served, show their weapons, strike and die; the siege warriors fire
// the ballista and roll their carts.
TEST_F(WarriorsRun, TheFirstBattleLevelsWarriorsFightWithoutATap) {
    WriteSave(1, {{"Spear", 1}, {"Armor", 1}, {"Bomb", 1}, {"Projectile", 1}});
    const nlohmann::json dump = Play("wait 90\n");
    ASSERT_EQ(dump["scenes"], nlohmann::json::array({"Battle_Location_1", "Meta"}));

    const nlohmann::json& battle = dump["battle"];
    EXPECT_GT(battle["equipped"].get<int>(), 1);
    EXPECT_GE(battle["warriorDeaths"].get<int>(), 1);
    EXPECT_GE(battle["targetActions"].get<int>(), 1) << "the ballista fired";
    EXPECT_EQ(battle["petsSpawned"], 0);

    // The loop below would pass on an empty list, so the list is first required to hold something.
    ASSERT_FALSE(dump["warriors"].empty());
    for (const auto& w : dump["warriors"]) {
        EXPECT_FALSE(w["state"].is_null()) << w.dump();
        EXPECT_TRUE(w["kind"] == "Warrior" || w["kind"] == "SiegeWarrior") << w.dump();
    }
    const auto& enemies = dump["enemies"];
    // One enemy below its full health is enough to show that a strike landed; which one is hit is
    // left open.
    EXPECT_TRUE(std::any_of(enemies.begin(), enemies.end(), [](const auto& e) {
        // The lambda's parameter type is deduced, so the compiler needs `template` to read
        // get<double> as a template call.
        return e["hp"].template get<double>() < e["maxHp"].template get<double>();
    }));
    const auto& targets = dump["targets"];
    // The size is asserted before the elements are read by index, so a missing target ends the
    // test here.
    ASSERT_EQ(targets.size(), 2u);
    EXPECT_EQ(targets[0]["kind"], "Ballista");
    EXPECT_EQ(targets[0]["type"], "Projectile");
    EXPECT_EQ(targets[1]["kind"], "Catapult");
    // A level without a monster dumps null here; the monster level below gives an object.
    EXPECT_TRUE(dump["transformation"].is_null());
}

// The monster level: bread winners feed the monster, the pets come.
TEST_F(WarriorsRun, TheMonsterIsFedAndThePetsCome) {
    WriteSave(3, {{"Meat", 1}});
    const nlohmann::json dump = Play("wait 60\n");
    ASSERT_EQ(dump["scenes"], nlohmann::json::array({"Battle_Location_3", "Meta"}));
    const nlohmann::json& t = dump["transformation"];
    ASSERT_FALSE(t.is_null());
    EXPECT_EQ(t["maxLevel"], 2);
    EXPECT_GT(t["progress"].get<double>(), 0);
    EXPECT_GE(dump["battle"]["petsSpawned"].get<int>(), 1);
    EXPECT_GE(dump["battle"]["targetActions"].get<int>(), 1);
    ASSERT_EQ(dump["targets"].size(), 1u);
    EXPECT_EQ(dump["targets"][0]["kind"], "MonsterEatController");
}

// With the gates of the second battle level down, its win leads to the monster level.
TEST_F(WarriorsRun, WinningTheSecondBattleLevelLeadsToTheMonsterLevel) {
    // No workshop is built, and an empty object is passed so that the save still holds a map. The
    // boss is stored with 0 Hp, so no fighting is needed before the renovation.
    WriteSave(2, nlohmann::json::object(),
              {{"Enemies", {{"Battle_Location_2 2", {{"Hp", 0}, {"IsBoss", true}, {"InFight", true}}}}}});
    // The first button opens the panel and the second confirms in it, so the wait between them is
    // needed for the panel to appear. The last wait leaves time for the next scene to load.
    const nlohmann::json dump = Play(
        "wait 1\ntap-ui BattleInterface/BattleRenovateButton\nwait 0.5\n"
        "tap-ui UIRoot/Normal/Main/BattleRenovatePanel/Content/RenovateButton\nwait 2\n");
    EXPECT_EQ(dump["scenes"], nlohmann::json::array({"Battle_Location_3", "Meta"}));
    EXPECT_EQ(dump["level"], "Location_3");
    EXPECT_EQ(dump["transformation"]["level"], 0) << "the world's storage starts again";
}

}  // namespace
