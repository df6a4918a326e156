#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "support/OwnDataFolder.h"
#include "support/ScriptedRun.h"
#include "support/TempFolder.h"

namespace {

const std::string kEnter =
    std::string(testsupport::kSkipFirstComic) +
    "tap-ui UIRoot/High/Main/OpenPopup/Content/Button\nwait 0.5\n"
    "tap-ui UIRoot/HUD/Main/MetaEnterButton/EnterButton\nwait 3.5\n"
    "tap-ui UIRoot/HUD/Meta/MetaBottom/FightButton\nwait 0.5\n"
    "tap-ui UIRoot/High/Meta/MetaEnemyPanel/Content/FightButton\n";
// The small offer: two wardrobe items, then ingots and money (this run's crystal roll misses), one
// card per tap; a tap shows every card and the exit, the next closes the popup.
const std::string kChest = [] {
    std::string taps = "tap-ui UIRoot/Normal/Meta/MetaChestsPanel/Content/Chests/Chest1\nwait 0.5\n";
    for (int i = 0; i < 6; ++i)
        taps += "tap-ui UIRoot/High/Meta/MetaItemsRewardPopup/TapButton\nwait 0.7\n";
    return taps;
}();

// Headless runs of a fresh install played as a finger would: each run starts over from an empty
// data folder unless it says otherwise, and plays the same seeded game as far as its script goes.
class ArenaRun : public ::testing::Test {
protected:
    nlohmann::json Fresh(const std::string& script) {
        std::filesystem::remove_all(data.Path());
        return Play(script);
    }
    nlohmann::json Play(const std::string& script) { return testsupport::PlayDump(scripts, script); }

    static bool HasWindow(const nlohmann::json& dump, const std::string& id) {
        const nlohmann::json& windows = dump["windows"];
        return std::find(windows.begin(), windows.end(), id) != windows.end();
    }
    static bool HasButton(const nlohmann::json& dump, const std::string& path) {
        const auto& buttons = dump["buttons"];
        return std::any_of(buttons.begin(), buttons.end(), [&](const auto& b) { return b["path"] == path; });
    }
    static const nlohmann::json* Fighter(const nlohmann::json& arena, const std::string& kind) {
        for (const auto& f : arena["fighters"]) {
            if (f["kind"] == kind)
                return &f;
        }
        return nullptr;
    }

    const testsupport::OwnDataFolder data{"arena-run"};
    const testsupport::TempFolder scripts;
};

TEST_F(ArenaRun, AFreshGameFightsWinsAChestAndGoesOnIntoANewRound) {
    const nlohmann::json before = Fresh("wait 1\n");
    EXPECT_EQ(before["scenes"], nlohmann::json::array({"Story_Location_1", "Meta"}));
    EXPECT_EQ(before["world"], "Core");
    EXPECT_EQ(before["arena"]["step"], "Start");
    ASSERT_EQ(before["arena"]["fighters"].size(), 1u) << "no hero before the first entry";

    const nlohmann::json fighting = Fresh(kEnter + "wait 5\n");
    EXPECT_EQ(fighting["world"], "Meta");
    const nlohmann::json& arena = fighting["arena"];
    EXPECT_EQ(arena["step"], "Battle");
    ASSERT_EQ(arena["fighters"].size(), 2u);
    bool hurt = false;
    for (const auto& f : arena["fighters"]) {
        EXPECT_EQ(f["inCombat"], true);
        hurt |= f["hp"].get<double>() < f["maxHp"].get<double>();
    }
    EXPECT_TRUE(hurt) << "blows were struck";
    EXPECT_EQ(arena["heroStats"], (nlohmann::json{{"Damage", 30.0}, {"Health", 100.0}, {"Dexterity", 30.0}}));
    EXPECT_EQ(arena["power"], 145.0);

    // Decided within the minute and a half.
    const nlohmann::json decided = Fresh(kEnter + "wait 90\n");
    EXPECT_EQ(decided["world"], "Meta");
    EXPECT_EQ(decided["arena"]["battleCount"], 1);
    // This seed's fresh hero wins its first fight (a loss rebuilds the arena: ArenaFlowTest).
    ASSERT_EQ(decided["arena"]["winCount"], 1);
    EXPECT_EQ(decided["arena"]["step"], "Chest");
    EXPECT_TRUE(HasWindow(decided, "MetaChestsPanel"));

    const nlohmann::json taken = Fresh(kEnter + "wait 90\n" + kChest);
    EXPECT_EQ(taken["arena"]["step"], "End");
    EXPECT_FALSE(HasWindow(taken, "MetaChestsPanel"));
    EXPECT_FALSE(HasWindow(taken, "MetaItemsRewardPopup"));

    const nlohmann::json again = Fresh(kEnter + "wait 90\n" + kChest + "wait 8\n");
    EXPECT_EQ(again["arena"]["step"], "Start");
    ASSERT_EQ(again["arena"]["fighters"].size(), 2u);
    const nlohmann::json* enemy = Fighter(again["arena"], "MetaEnemy");
    ASSERT_TRUE(enemy);
    EXPECT_EQ((*enemy)["hp"], (*enemy)["maxHp"]);
    EXPECT_EQ((*enemy)["inCombat"], false);
    EXPECT_TRUE(HasButton(again, "UIRoot/HUD/Meta/MetaBottom/FightButton")) << "the arena HUD is back";

    const nlohmann::json left = Fresh(kEnter + "wait 90\n" + kChest +
                                      "wait 8\ntap-ui UIRoot/HUD/Meta/MetaExitButton/ExitButton\nwait 1.5\n");
    EXPECT_EQ(left["world"], "Core");
    EXPECT_TRUE(HasButton(left, "UIRoot/HUD/Main/MetaEnterButton/EnterButton"));
    EXPECT_FALSE(HasButton(left, "UIRoot/HUD/Meta/MetaBottom/FightButton"));

    // A restart of the same install keeps the counters and starts in the level.
    const nlohmann::json restarted = Play("wait 1\n");
    EXPECT_EQ(restarted["world"], "Core");
    EXPECT_EQ(restarted["arena"]["winCount"], 1);
    EXPECT_EQ(restarted["arena"]["battleCount"], 1);
    EXPECT_EQ(restarted["arena"]["step"], "Start");
}

}  // namespace
