/*
 * Checks the settings window, the debug window and the street traffic through headless runs whose
 * scripts tap the HUD. Each test has its own data folder, and its runs share it, so a second Play
 * shows what survives a restart. Play clears the in-memory storage after each run, which makes the
 * next one load from the files. The results are read from the dump: settings, mixer levels, opened
 * pages, wardrobe and spawner counts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "infrastructure/save/SaveLoadService.h"
#include "support/OwnDataFolder.h"
#include "support/ScriptedRun.h"
#include "support/TempFolder.h"

namespace {

using nlohmann::json;

const std::string kPopup = "UIRoot/High/Main/OpenPopup/Content/Button";
const std::string kSettingsButton = "UIRoot/HUD/Main/Top/SettingsButton";
const std::string kSettings = "UIRoot/High/Main/SettingsPopup/Content/";
const std::string kDebug = "UIRoot/High/Main/DebugPanel/Content/";

// Headless runs of one install, each playing its script over the same data folder.
class SettingsRun : public ::testing::Test {
protected:
    json Play(const std::string& script) {
        const json dump = testsupport::PlayDump(scripts, "wait 1\n" + script);
        game::SaveLoadService::ResetStorage();
        return dump;
    }
    // The wait must cover whatever the tap opens, because the next line of the script may tap
    // inside it.
    static std::string Tap(const std::string& path, double wait = 0.5) {
        return "tap-ui " + path + "\nwait " + std::to_string(wait) + "\n";
    }
    // Returns a pointer into the dump, or null when the path is not listed. It is valid only while
    // that dump lives, so never pass a temporary.
    static const json* Switch(const json& dump, const std::string& path) {
        for (const json& s : dump["switches"]) {
            if (s["path"] == path)
                return &s;
        }
        return nullptr;
    }

    const testsupport::OwnDataFolder data{"settings-run"};
    const testsupport::TempFolder scripts;
};

TEST_F(SettingsRun, SoundSwitchedOffFromTheHudStaysOffAtTheNextStartAndTheTermsOpen) {
    const json off = Play(testsupport::kSkipFirstComic + Tap(kPopup) + Tap(kSettingsButton) + Tap(kSettings + "Sound/Switcher", 0.2) +
                          Tap(kSettings + "PrivacyButton"));
    EXPECT_EQ(off["settings"], json({{"vibro", true}, {"sound", false}, {"music", true}})) << off["settings"];
    // The stored setting and the mixer are checked apart: sound goes to -80 while music stays at
    // 0, so the switch must reach its own channel and no other.
    EXPECT_EQ(off["mixer"]["CoreSFX"], -80.0);
    EXPECT_EQ(off["mixer"]["CoreMusic"], 0.0);
    EXPECT_EQ(off["haptics"], true);
    ASSERT_EQ(off["webPages"].size(), 1u) << off["webPages"];
    // rfind with position 0 can match only at the start, so this tests the prefix.
    EXPECT_EQ(off["webPages"][0].get<std::string>().rfind("https://", 0), 0u) << off["webPages"];
    const json* sound = Switch(off, kSettings + "Sound/Switcher");
    ASSERT_NE(sound, nullptr) << off["switches"];
    EXPECT_EQ((*sound)["on"], false);
    ASSERT_NE(Switch(off, kSettings + "Music/Switcher"), nullptr);
    EXPECT_EQ((*Switch(off, kSettings + "Music/Switcher"))["on"], true);

    // An empty script still waits one second, long enough for the saved setting to be loaded and
    // applied to the mixer.
    const json next = Play("");
    EXPECT_EQ(next["settings"]["sound"], false);
    EXPECT_EQ(next["mixer"]["CoreSFX"], -80.0);
    // The settings window is not opened in this run, so no switch is listed, and the page opened
    // earlier belongs to the previous run.
    EXPECT_EQ(next["switches"], json::array());
    EXPECT_EQ(next["webPages"], json::array());
}

TEST_F(SettingsRun, TheDebugWindowFillsTheCrystalsGrantsEveryItemAndWinsIntoTheNextLevel) {
    const json won = Play(testsupport::kSkipFirstComic + Tap(kPopup) + Tap(kSettingsButton) + Tap(kSettings + "DebugButton") +
                          Tap(kDebug + "CrystalButton") + Tap(kDebug + "ItemsButton") +
                          Tap(kDebug + "WinButton") + "wait 3\n");
    ASSERT_FALSE(won["scenes"].empty());
    EXPECT_EQ(won["scenes"][0], "Story_Location_2") << won["scenes"];
    // 2147483647 is 2^31 - 1, the largest signed 32-bit value, so adding even one more would
    // overflow an int.
    EXPECT_EQ(won["crystals"], 2147483647);
    std::vector<std::string> types;
    for (const json& item : won["wardrobe"])
        types.push_back(item["type"]);
    // A sample of items, looked up by type; extra items in the wardrobe do not fail the test.
    for (const char* type : {"Cowboy_Hat", "Citizen_Hat", "King_Crown", "Hephaestus_Hammer"})
        EXPECT_NE(std::find(types.begin(), types.end(), type), types.end()) << type << " " << won["wardrobe"];
}

TEST_F(SettingsRun, TheTrafficWaitsUnderTheOpeningPopupAndKeepsComingInPlay) {
    // Six seconds pass in all with the popup never pressed, and each spawner may have released one
    // at most.
    const json waiting = Play("wait 5\n");
    ASSERT_EQ(waiting["traffic"].size(), 2u) << waiting["traffic"];
    for (const json& spawner : waiting["traffic"]) {
        EXPECT_LE(spawner["spawned"], 1) << spawner;
        EXPECT_LE(spawner["live"], 1) << spawner;
    }
    ASSERT_EQ(waiting["spectators"].size(), 1u);
    EXPECT_EQ(waiting["spectators"][0]["offsets"].size(), 4u);

    // The first run left the level unopened, so the popup is there again to be tapped.
    const json playing = Play(Tap(kPopup) + "wait 60\n");
    ASSERT_EQ(playing["traffic"].size(), 2u);
    for (const json& spawner : playing["traffic"]) {
        EXPECT_GE(spawner["spawned"], 3) << spawner;
        // Only this kind is held to one live at a time; the other spawner may have several.
        if (spawner["kind"] == "CarTraffic") {
            EXPECT_LE(spawner["live"], 1) << spawner;
        }
    }
}

}  // namespace
