/*
 * Plays the game from tap scripts and checks the JSON dump that each run leaves. Every Play starts
 * over with the same edited save, so a later stage is reached by replaying all the taps before it,
 * and two dumps are two separate runs, not two looks at one. The scripts are joined from string
 * constants, each of which expects the screen that the one before it left open.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "infrastructure/save/SaveLoadService.h"
#include "support/GameRun.h"
#include "support/OwnDataFolder.h"
#include "support/ScriptedRun.h"
#include "support/TempFolder.h"

namespace {

using nlohmann::json;

// Makes two script lines, a tap and the wait that follows it, so the next tap finds what this one
// opened. The default wait is written as 0.500000.
std::string Tap(const std::string& path, double wait = 0.5) {
    return "tap-ui " + path + "\nwait " + std::to_string(wait) + "\n";
}

// These strings are built at program start from top to bottom, so a constant must stand below the
// ones it uses, including those used inside a function it calls.
const std::string kEnter = "wait 1\n" + Tap("UIRoot/HUD/Main/MetaEnterButton/EnterButton", 3.5);
const std::string kForge = "UIRoot/High/Meta/MetaAnvilPanel/Content/";
const std::string kSkills = "UIRoot/High/Meta/MetaSkillsPanel/Content/";
const std::string kUpgrade = "UIRoot/VeryHigh/Meta/MetaUpgradeSkillPanel/Content/";

// Forge an item and wear it.
const std::string kForgeAndWear = Tap("UIRoot/HUD/Meta/MetaBottom/ForgeButton") + Tap(kForge + "MakeButton", 2.5) +
                                  Tap("UIRoot/VeryHigh/Meta/MetaMakeItemPanel/Content/WearButton") +
                                  Tap("UIRoot/High/Meta/CloseButton");
// Opens the skill's card, upgrades it once and closes the upgrade panel. The skills panel must
// already be open and is left open, so purchases can follow one another.
std::string Buy(const std::string& skill) {
    return Tap(kSkills + "Cards/" + skill + "/Button") + Tap(kUpgrade + "Bottom/UpgradeButton") +
           Tap(kUpgrade + "CloseButton");
}
const std::string kBuyStrengthAndFireball = Tap("UIRoot/HUD/Meta/MetaTop/SkillsButton") + Buy("Strength") +
                                            Buy("Fireball") + Tap("UIRoot/High/Meta/CloseButton");
// The longer wait at the end gives the fight time to begin before a script taps an ability.
const std::string kFight = Tap("UIRoot/HUD/Meta/MetaBottom/FightButton") +
                           Tap("UIRoot/High/Meta/MetaEnemyPanel/Content/FightButton", 4);

const std::string kBossList = "UIRoot/High/Meta/MetaBossLevelPopup/Content/";
// Starts from the arena's bottom bar, so other panels must be closed first; it goes through the
// boss list and the card to the challenge button.
const std::string kChallengeSpiderKing = Tap("UIRoot/HUD/Meta/MetaBottom/BossButton") +
                                         Tap(kBossList + "Cards/Spider_King/Button") +
                                         Tap("UIRoot/High/Meta/MetaBossPanel/Content/Challenge/ChallengeButton", 2);
// Out of the portal and into the fight.
const std::string kBossFireball = "wait 3.5\n" + Tap("UIRoot/Normal/Meta/MetaAbilitiesPanel/Content/Fireball", 1.5);

// A player in the second story level with crystals and ingots, played as a finger would.
class ArenaSpendingRun : public ::testing::Test {
protected:
    // The order matters: the folder is emptied first and the save written after it, or the edited
    // save would be deleted before the game could load it.
    json Play(const std::string& script) {
        std::filesystem::remove_all(data.Path());
        testsupport::EditGameSave([](game::LocalStorage& storage) {
            storage.OtherData.LevelIsOpen = true;
            storage.GeneralData->CurrentLocation = game::LocationType::Story;
            storage.GeneralData->CurrentLevel = game::LevelType::Location_2;
            storage.GeneralData->Crystal = 500;
            storage.GeneralData->Ingots = 3;
        });
        return testsupport::PlayDump(scripts, script);
    }
    // The pointer leads into the dump, so the dump has to be a named variable that outlives it.
    // Null means that the player is not among the fighters, and callers assert on that before
    // using it.
    static const json* Hero(const json& dump) {
        for (const json& f : dump["arena"]["fighters"]) {
            if (f["kind"] == "MetaPlayer")
                return &f;
        }
        return nullptr;
    }
    // Returns a copy, so it may be used on its own. A type that is not listed gives a JSON null,
    // and looking up a key in that gives null again, so a missing skill fails the comparison
    // instead of crashing.
    static json Skill(const json& dump, const std::string& type) {
        for (const json& s : dump["arenaSkills"]) {
            if (s["type"] == type)
                return s;
        }
        return nullptr;
    }

    const testsupport::OwnDataFolder data{"arena-spending-run"};
    const testsupport::TempFolder scripts;
};

TEST_F(ArenaSpendingRun, ForgeWearBuySkillsAndFireAFireball) {
    const json start = Play(kEnter);
    ASSERT_EQ(start["scenes"], json::array({"Story_Location_2", "Meta"}));
    ASSERT_EQ(start["inventory"].size(), 0u);

    const json forged = Play(kEnter + kForgeAndWear);
    ASSERT_EQ(forged["inventory"].size(), 1u);
    EXPECT_EQ(forged["inventory"][0]["equipped"], true);
    EXPECT_LE(forged["ingots"].get<int>(), 3);

    const json bought = Play(kEnter + kForgeAndWear + kBuyStrengthAndFireball);
    EXPECT_EQ(Skill(bought, "Strength")["level"], 1);
    EXPECT_EQ(Skill(bought, "Fireball")["level"], 1);
    // The first levels of the two skills cost 10 and 30 crystals together, which leaves 460 of the
    // 500 in the edited save.
    EXPECT_EQ(bought["crystals"], 500 - 10 - 30);
    // The earlier run stops after wearing the item and before the purchases, so the extra damage
    // comes from what was bought.
    EXPECT_GT(bought["arena"]["heroStats"]["Damage"].get<double>(), forged["arena"]["heroStats"]["Damage"].get<double>());

    const json fought = Play(kEnter + kForgeAndWear + kBuyStrengthAndFireball + kFight +
                             Tap("UIRoot/Normal/Meta/MetaAbilitiesPanel/Content/Fireball", 1.5));
    const json* hero = Hero(fought);
    ASSERT_TRUE(hero);
    EXPECT_EQ((*hero)["inCombat"], true);
    const json fireball = (*hero)["abilities"][0];
    EXPECT_EQ(fireball["type"], "Fireball");
    EXPECT_EQ(fireball["unlocked"], true);
    // Time left on the reload shows that the tap really fired the ability, not just that it is
    // unlocked.
    EXPECT_GT(fireball["reloadLeft"].get<double>(), 0);
}

TEST_F(ArenaSpendingRun, FightTheFirstBossWithAFireballAndComeBackToTheArena) {
    const std::string prepared = kEnter + kForgeAndWear + kBuyStrengthAndFireball;
    const json list = Play(prepared + Tap("UIRoot/HUD/Meta/MetaBottom/BossButton"));
    ASSERT_EQ(list["bosses"].size(), 3u) << list["bosses"];
    // Two tickets and difficulty 1 are the starting values that the outcome of the fight is
    // measured against below.
    EXPECT_EQ(list["bosses"][0], json({{"type", "Spider_King"}, {"isOpen", true}, {"tickets", 2}, {"adTickets", 2},
                                       {"difficulty", 1}}));
    EXPECT_EQ(list["bosses"][1]["isOpen"], false) << "the second boss waits for the second level";

    const json fought = Play(prepared + kChallengeSpiderKing + kBossFireball);
    // The boss scene replaces both the level and the arena; the two are loaded again on the way
    // back.
    ASSERT_EQ(fought["scenes"], json::array({"Meta_Spider_King_Boss"}));
    EXPECT_EQ(fought["currentBoss"], "Spider_King");
    EXPECT_EQ(fought["arena"]["scene"], "Meta_Spider_King_Boss");
    const json* hero = Hero(fought);
    ASSERT_TRUE(hero);
    EXPECT_GT((*hero)["abilities"][0]["reloadLeft"].get<double>(), 0);

    const json ended = Play(prepared + kChallengeSpiderKing + kBossFireball + "wait 25\n");
    const json windows = ended["windows"];
    const bool won = std::find(windows.begin(), windows.end(), "MetaBossVictoryPanel") != windows.end();
    const bool lost = std::find(windows.begin(), windows.end(), "MetaBossDefeatPanel") != windows.end();
    // Either outcome is accepted, but exactly one of the two panels must be open. A win takes one
    // of the two tickets and raises the difficulty from 1 to 2; a loss leaves both as they were.
    ASSERT_TRUE(won != lost) << windows;
    const json boss = ended["bosses"][0];
    EXPECT_EQ(boss["tickets"], won ? 1 : 2);
    EXPECT_EQ(boss["difficulty"], won ? 2 : 1);

    const std::string panel = won ? "MetaBossVictoryPanel" : "MetaBossDefeatPanel";
    // This replay has to end like the run before it, because the panel to close was chosen from
    // that run's outcome.
    const json back = Play(prepared + kChallengeSpiderKing + kBossFireball + "wait 25\n" +
                           Tap("UIRoot/High/Meta/" + panel + "/Content/CloseButton") + Tap(kBossList + "CloseButton", 6));
    EXPECT_EQ(back["scenes"], json::array({"Story_Location_2", "Meta"}));
    EXPECT_EQ(back["world"], "Meta");
    EXPECT_EQ(back["bosses"][0]["tickets"], won ? 1 : 2) << "the fight's outcome is kept";
}

}  // namespace
