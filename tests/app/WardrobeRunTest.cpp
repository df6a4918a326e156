/*
 * Drives the wardrobe windows by scripted taps in headless runs and checks the JSON dump each run
 * ends with. Play runs a script over the fixture's data folder, so what one run saves is where the
 * next begins, and the order of Play calls within a test matters. WriteSeededSave, where a test
 * uses it, has to come before the first Play. The remaining helpers build script text or pick
 * values out of a dump.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/Application.h"
#include "infrastructure/save/SaveLoadService.h"
#include "support/GameRun.h"
#include "support/OwnDataFolder.h"
#include "support/ScriptedRun.h"
#include "support/TempFolder.h"

namespace {

using nlohmann::json;

// Scene paths for tap-ui. Those that end in a slash are prefixes, to which a test adds the name of
// the child to tap.
const std::string kPopup = "UIRoot/High/Main/OpenPopup/Content/Button";
const std::string kWardrobeButton = "UIRoot/HUD/Main/Bottom/WardrobeButton";
const std::string kWardrobe = "UIRoot/High/Main/WardrobePopup/Content/";
const std::string kInfo = "UIRoot/High/Main/ItemInfoPanel/Content/";
const std::string kUpgrade = "UIRoot/High/Main/ItemUpgradePopup/Content/";
const std::string kCraft = "UIRoot/High/Main/CraftItemPanel/Content/";

// Headless runs of one install, each playing its script over the same data folder.
class WardrobeRun : public ::testing::Test {
protected:
    // An opened level with two staff and, on the head, a cowboy hat, two citizen hats and the
    // crown's blueprint, written by the game's own save service.
    void WriteSeededSave() {
        // The fixture's data folder already exists when a test body runs, so the edit is made for
        // this install.
        testsupport::EditGameSave([](game::LocalStorage& storage) {
            storage.OtherData.LevelIsOpen = true;
            storage.UpgradeData.StaffCount = 2;
            auto& head = storage.GeneralData->OpenedItems[game::ItemContainer::Head];
            for (game::ItemType type : {game::ItemType::Cowboy_Hat, game::ItemType::Citizen_Hat,
                                        game::ItemType::Citizen_Hat, game::ItemType::King_Crown}) {
                game::ItemProgressData item;
                item.ItemType = type;
                // Only the crown is a blueprint; the three hats are owned items and can serve as
                // ingredients or upgrade material.
                item.IsBlueprint = type == game::ItemType::King_Crown;
                head.push_back(item);
            }
        });
    }

    // Runs the script after a one-second wait that lets the game start, and returns the last dump
    // line. The fixed seed keeps the runs comparable.
    json Play(const std::string& script) {
        scripts.Write("play.txt", "wait 1\n" + script);
        app::Options o;
        o.headless = true;
        o.seed = 17;
        o.dump = true;
        o.script = (scripts.Path() / "play.txt").string();
        std::ostringstream out, err;
        EXPECT_EQ(app::RunApplication(o, out, err), 0) << err.str();
        // Loaded storage outlives a run within the process. Dropping it makes the next run read
        // the files, without which the checks on saving would prove nothing.
        game::SaveLoadService::ResetStorage();
        return testsupport::LastDumpLine(out.str());
    }

    // The wait after the tap gives the window time to react before the next command: the default
    // adds "wait 0.500000".
    static std::string Tap(const std::string& path, double wait = 0.5) {
        return "tap-ui " + path + "\nwait " + std::to_string(wait) + "\n";
    }
    static std::string OpenCowboyHat() {
        return Tap(kWardrobeButton) + Tap(kWardrobe + "Items/Item_Cowboy_Hat");
    }

    // Gives the first entry of that type, or null if there is none. The pointer leads into the
    // dump, so the dump has to be kept in a variable for as long as the pointer is used.
    static const json* Item(const json& dump, const std::string& type) {
        for (const json& item : dump["wardrobe"]) {
            if (item["type"] == type)
                return &item;
        }
        return nullptr;
    }
    static long Count(const json& dump, const std::string& type) {
        const json& items = dump["wardrobe"];
        return std::count_if(items.begin(), items.end(), [&](const json& i) { return i["type"] == type; });
    }
    // Five numbers in a fixed order: profit, speed, production time, instant, perfect. An unknown
    // unit gives JSON null, which equals no array, so a missing staff member fails the comparison.
    static json Boosts(const json& dump, const std::string& unit) {
        for (const json& member : dump["staffBoosts"]) {
            if (member["unit"] == unit)
                return {member["allProfit"], member["speed"], member["productionTime"], member["instant"],
                        member["perfect"]};
        }
        return nullptr;
    }

    const testsupport::OwnDataFolder data{"wardrobe-run"};
    const testsupport::TempFolder scripts;
};

TEST_F(WardrobeRun, AFreshGamesWardrobeButtonOpensTheWardrobe) {
    const json dump = Play(testsupport::kSkipFirstComic + Tap(kPopup) + Tap(kWardrobeButton));
    const json& windows = dump["windows"];
    EXPECT_NE(std::find(windows.begin(), windows.end(), "WardrobePopup"), windows.end()) << windows;
    EXPECT_EQ(dump["wardrobe"], json::array());
}

// Four runs over one save: wear, upgrade, take off, then load without a tap. Each relies on the
// state the run before it left.
TEST_F(WardrobeRun, TheHatIsWornUpgradedAndTakenOffThroughTheWindowsAndTheUpgradeIsSaved) {
    WriteSeededSave();
    const json worn = Play(OpenCowboyHat() + Tap(kInfo + "WearButton"));
    ASSERT_NE(Item(worn, "Cowboy_Hat"), nullptr) << worn.dump();
    EXPECT_EQ((*Item(worn, "Cowboy_Hat"))["worn"], true);
    EXPECT_EQ(worn["clothes"]["Head"], "Cowboy_Hat");
    // The hat: profit 10 for all, speed 5 for the player alone.
    EXPECT_EQ(Boosts(worn, "Player"), json({10.0, 5.0, 0.0, 0.0, 0.0}));
    EXPECT_EQ(Boosts(worn, "Cashier"), json({10.0, 0.0, 0.0, 0.0, 0.0}));

    // Both citizen hats are chosen as material before the upgrade button is tapped. They are
    // separate entries of one type, and the second has "_2" in its path. Afterwards neither is
    // left, and the hat's profit has gone from 10 to 10.5 while its speed stays at 5.
    const json upgraded =
        Play(OpenCowboyHat() + Tap(kInfo + "UpgradeButton") + Tap(kUpgrade + "Items/Item_Citizen_Hat", 0.2) +
             Tap(kUpgrade + "Items/Item_Citizen_Hat_2", 1.5) + Tap(kUpgrade + "Item/UpgradeButton"));
    const json* hat = Item(upgraded, "Cowboy_Hat");
    ASSERT_NE(hat, nullptr);
    EXPECT_EQ((*hat)["level"], 2);
    EXPECT_EQ((*hat)["progress"], 100.0);
    EXPECT_EQ((*hat)["boosts"][0]["amount"], 10.5);
    EXPECT_EQ(Count(upgraded, "Citizen_Hat"), 0);
    EXPECT_EQ(Boosts(upgraded, "Player"), json({10.5, 5.0, 0.0, 0.0, 0.0}));
    EXPECT_EQ(Boosts(upgraded, "Cashier"), json({10.5, 0.0, 0.0, 0.0, 0.0}));

    // The same button as in the first run: the hat is worn in the save, so this tap takes it off,
    // and every boost returns to zero.
    const json off = Play(OpenCowboyHat() + Tap(kInfo + "WearButton"));
    EXPECT_EQ((*Item(off, "Cowboy_Hat"))["worn"], false);
    EXPECT_EQ(off["clothes"]["Head"], nullptr);
    EXPECT_EQ(Boosts(off, "Player"), json({0.0, 0.0, 0.0, 0.0, 0.0}));
    EXPECT_EQ(Boosts(off, "Cashier"), json({0.0, 0.0, 0.0, 0.0, 0.0}));

    // An empty script leaves just the starting wait, so this dump shows what was loaded from the
    // save.
    const json next = Play("");
    hat = Item(next, "Cowboy_Hat");
    ASSERT_NE(hat, nullptr);
    EXPECT_EQ((*hat)["level"], 2);
    EXPECT_EQ((*hat)["progress"], 100.0);
    EXPECT_EQ((*hat)["worn"], false);
    EXPECT_EQ(Count(next, "Citizen_Hat"), 0);
}

TEST_F(WardrobeRun, CraftingTheCrownUsesOneOfEachIngredientAndClearsItsBlueprint) {
    WriteSeededSave();
    // The seed holds one cowboy hat and two citizen hats. Forging takes one of each, which leaves
    // 0 and 1.
    const json crafted = Play(Tap(kWardrobeButton) + Tap(kWardrobe + "Items/Blueprint_King_Crown") +
                              Tap(kCraft + "ForgeButton"));
    const json* crown = Item(crafted, "King_Crown");
    ASSERT_NE(crown, nullptr) << crafted.dump();
    EXPECT_EQ((*crown)["blueprint"], false);
    EXPECT_EQ(Count(crafted, "Cowboy_Hat"), 0);
    EXPECT_EQ(Count(crafted, "Citizen_Hat"), 1);

    // A further run shows that the crafted crown and the spent hat were saved, not merely changed
    // in memory.
    const json next = Play("");
    EXPECT_EQ((*Item(next, "King_Crown"))["blueprint"], false);
    EXPECT_EQ(Count(next, "Cowboy_Hat"), 0);
}

}  // namespace
