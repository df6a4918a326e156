/*
 * Plays the arena's equipment windows by script from a prepared save and checks the dumped
 * inventory, power and hero. The script pieces are joined into ever longer ones, and Play rebuilds
 * the same save for each, so a later run repeats the earlier steps from the start instead of going
 * on from them. Item names in the paths depend on the order and levels of the swords in that save.
 */
#include <gtest/gtest.h>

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

// The level was opened in an earlier run: no opening popup.
const std::string kEnter =
    "wait 1\n"
    "tap-ui UIRoot/HUD/Main/MetaEnterButton/EnterButton\nwait 3.5\n";
const std::string kInventory = "UIRoot/High/Meta/MetaInventoryPanel/Content/";
const std::string kInfo = "UIRoot/High/Meta/MetaItemInfoPanel/Content/";
const std::string kMerge = "UIRoot/High/Meta/MetaItemsMergePopup/Content/";
const std::string kUpgrade = "UIRoot/High/Meta/MetaItemUpgradePopup/Content/";

// The wait lets the interface settle before the next tap. std::to_string writes six decimals, so
// the default reads "wait 0.500000".
std::string Tap(const std::string& path, double wait = 0.5) {
    return "tap-ui " + path + "\nwait " + std::to_string(wait) + "\n";
}

// The Hand tab, the first sword's Wear.
const std::string kWear = Tap("UIRoot/HUD/Meta/MetaTop/InventoryButton") + Tap(kInventory + "Tabs/HandTab") +
                          Tap(kInventory + "Items/Item_Sword") + Tap(kInfo + "WearButton");
// The worn sword picked first; the list then narrows to the swords by level, the level-4 one first,
// and the other three level-2 ones join it.
const std::string kMergeFour = Tap(kInventory + "MergeButton") + Tap(kMerge + "Items/Item_Sword") +
                               Tap(kMerge + "Items/Item_Sword_3") + Tap(kMerge + "Items/Item_Sword_4") +
                               Tap(kMerge + "Items/Item_Sword_5") + Tap(kMerge + "Picked/MergeButton") +
                               Tap(kMerge + "CloseButton");
// The worn result, listed first, eats the last sword.
const std::string kUpgradeResult = Tap(kInventory + "Items/Item_Sword") + Tap(kInfo + "UpgradeButton") +
                                   Tap(kUpgrade + "Items/Item_Sword", 1.5) + Tap(kUpgrade + "Item/UpgradeButton") +
                                   Tap(kUpgrade + "CloseButton") + Tap(kInfo + "CloseButton") +
                                   Tap(kInventory + "CloseButton");
// Starts from the arena with its windows closed; the longer second wait leaves time for the fight
// to begin before the dump.
const std::string kFight = Tap("UIRoot/HUD/Meta/MetaBottom/FightButton") +
                           Tap("UIRoot/High/Meta/MetaEnemyPanel/Content/FightButton", 5);

// A player's install with four Common swords of level 2, one of level 4 and an armour, played as a
// finger would, from that save each time.
class EquipmentRun : public ::testing::Test {
protected:
    json Play(const std::string& script) {
        // The old folder has to go before the save is edited, or items and progress of the last
        // run would carry over.
        std::filesystem::remove_all(data.Path());
        testsupport::EditGameSave([](game::LocalStorage& storage) {
            storage.OtherData.LevelIsOpen = true;
            auto& owned = storage.GeneralData->MetaData.MetaOpenedItems;
            for (int level : {2, 2, 2, 2, 4}) {
                game::MetaItemProgressData sword;
                sword.ItemType = game::EquipmentType::Sword;
                sword.Level = level;
                // Progress is a running total that has to fit the level: 100 is where level 2
                // starts. The armour below keeps its defaults, which the dump shows as level 1
                // with progress 0.
                sword.Progress = level == 2 ? 100 : 340;
                owned[game::ItemContainer::Hand].push_back(sword);
            }
            game::MetaItemProgressData armour;
            armour.ItemType = game::EquipmentType::Armor;
            owned[game::ItemContainer::Body].push_back(armour);
        });
        return testsupport::PlayDump(scripts, script);
    }

    // Keeps the order of the dump, so the indexes used by the tests follow the inventory's own
    // order.
    static json Swords(const json& dump) {
        json swords = json::array();
        for (const json& item : dump["inventory"]) {
            if (item["type"] == "Sword")
                swords.push_back(item);
        }
        return swords;
    }
    // The pointer leads into the dump passed in, so that dump must outlive it; null when no hero
    // is among the fighters.
    static const json* Hero(const json& dump) {
        for (const json& f : dump["arena"]["fighters"]) {
            if (f["kind"] == "MetaPlayer")
                return &f;
        }
        return nullptr;
    }

    const testsupport::OwnDataFolder data{"equipment-run"};
    const testsupport::TempFolder scripts;
};

TEST_F(EquipmentRun, WearMergeAndUpgradeMakeTheHeroStronger) {
    const json start = Play(kEnter);
    // Five swords and the armour. The armour was added last but comes first, as the Body slot is
    // listed before Hand.
    ASSERT_EQ(start["inventory"].size(), 6u);
    EXPECT_EQ(start["inventory"][0],
              (json{{"slot", "Body"}, {"type", "Armor"}, {"rarity", "Common"}, {"level", 1}, {"progress", 0.0},
                    {"equipped", false}}));
    EXPECT_EQ(start["arena"]["power"], 145.0);

    const json worn = Play(kEnter + kWear);
    const json swords = Swords(worn);
    ASSERT_EQ(swords.size(), 5u);
    EXPECT_EQ(swords[0]["equipped"], true);
    const double wornPower = worn["arena"]["power"].get<double>();
    // Each stage is compared with the one before: 145 bare, then worn, merged and upgraded, each
    // strictly higher.
    EXPECT_GT(wornPower, 145.0);

    const json merged = Play(kEnter + kWear + kMergeFour);
    const json after = Swords(merged);
    // Four of the five swords become one, leaving the untouched level-4 sword and the result
    // behind it.
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(after[0]["level"], 4);
    EXPECT_EQ(after[1], (json{{"slot", "Hand"}, {"type", "Sword"}, {"rarity", "Rare"}, {"level", 2}, {"progress", 100.0},
                              {"equipped", true}}))
        << "the merge of the worn sword is worn, at the start of its level";
    const double mergedPower = merged["arena"]["power"].get<double>();
    EXPECT_GT(mergedPower, wornPower);

    const json upgraded = Play(kEnter + kWear + kMergeFour + kUpgradeResult + kFight);
    const json last = Swords(upgraded);
    // The result has eaten the level-4 sword, so of two swords one remains.
    ASSERT_EQ(last.size(), 1u);
    // 100 + 80 + 340: level 5.
    EXPECT_EQ(last[0]["level"], 5);
    // Of the 520, 100 is the merged sword's own progress and 340 that of the sword it ate.
    EXPECT_EQ(last[0]["progress"], 520.0);
    EXPECT_GT(upgraded["arena"]["power"].get<double>(), mergedPower);
    const json* hero = Hero(upgraded);
    // Stops here when the hero is missing, before the pointer is used. The damage is compared with
    // a small tolerance because 1.1 has no exact double.
    ASSERT_TRUE(hero);
    // The Rare sword at level 5: 1.1 x 50 damage on the base 30.
    EXPECT_NEAR((*hero)["stats"]["Damage"].get<double>(), 30 + 55, 1e-9);
    EXPECT_EQ((*hero)["inCombat"], true);
}

TEST_F(EquipmentRun, AWonChestPaysItsCrystalsAndRevealsOneCardPerTap) {
    // The 90 seconds let the fight play out to its win without further taps, after which the first
    // chest can be tapped.
    const std::string won = kEnter + kFight + "wait 90\n" +
                            Tap("UIRoot/Normal/Meta/MetaChestsPanel/Content/Chests/Chest1");
    const json opened = Play(won);
    ASSERT_EQ(opened["arena"]["step"], "Chest");
    // Replays the whole win from the same save and adds one tap, so the comparison relies on both
    // runs unfolding alike up to the opened chest.
    const json first = Play(won + Tap("UIRoot/High/Meta/MetaItemsRewardPopup/TapButton", 0.7));
    EXPECT_EQ(first["crystals"], opened["crystals"]) << "counted before the first card";
    EXPECT_EQ(first["wardrobe"].size(), opened["wardrobe"].size() + 1) << "one card, one item";
}

}  // namespace
