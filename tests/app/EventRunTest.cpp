/*
 * Plays whole headless runs of the game from tap scripts and checks the JSON dump each run leaves
 * at its end. The Castle event is entered from the HUD, left, entered again and finally outlived.
 * The scripts are strings joined in the order a finger would follow, so each piece relies on the
 * screen the piece before it left open. What survives from one run to the next lies in the data
 * folder, which is emptied or kept depending on how the run is started.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "support/OwnDataFolder.h"
#include "support/ScriptedRun.h"
#include "support/TempFolder.h"

namespace {

using nlohmann::json;

const std::string kPopup = "tap-ui UIRoot/High/Main/OpenPopup/Content/Button\nwait 0.5\n";
const std::string kEventButton = "tap-ui UIRoot/HUD/Main/EventButton/Button\nwait 0.5\n";
const std::string kEnterCastle =
    kEventButton + "tap-ui UIRoot/High/Main/EventEnterPanel/Content/Cards/Castle/EnterButton\nwait 3\n";
const std::string kExit = kEventButton + "tap-ui UIRoot/High/Main/EventPanel/Content/EnterButton\nwait 3\n";

// Installs without the tutorial entering the Castle event from the HUD, played as a finger would;
// each test starts from an empty data folder.
class EventRun : public ::testing::Test {
protected:
    json Play(const std::string& script, const char* clock = "2025-06-01 10:00:00Z") {
        return testsupport::PlayUntutoredAt(scripts, script, clock);
    }
    // Emptying the folder makes the script begin as a new install; calling Play directly continues
    // from the save of the run before.
    json Fresh(const std::string& script) {
        std::filesystem::remove_all(data.Path());
        return Play(script);
    }

    const testsupport::OwnDataFolder data{"event-run"};
    const testsupport::TempFolder scripts;
    const std::string start = testsupport::kSkipFirstComic + kPopup;
};

TEST_F(EventRun, TheCardEntersTheEventWorldAndExitComesBack) {
    const json inside = Fresh(start + kEnterCastle);
    EXPECT_EQ(inside["scenes"], json::array({"Event_Castle_Location_1"}));
    EXPECT_EQ(inside["world"], "Event");
    EXPECT_EQ(inside["gold"], 10.0) << "the event record's gold";
    const json& event = inside["event"];
    EXPECT_EQ(event["current"], "Castle");
    EXPECT_EQ(event["level"], "Location_1");
    EXPECT_EQ(event["opened"], json::array({"Castle"}));
    const std::string end = event["endTime"];
    EXPECT_EQ(end.substr(0, 13), "2025-06-02 10") << "a day after the entry";
    // The script waits 3 s after the enter tap, so about 86397 of the day's 86400 seconds are
    // left, give or take 3.
    EXPECT_NEAR(event["secondsLeft"].get<double>(), 86400 - 3, 3);
    ASSERT_EQ(event["tasks"].size(), 6u);
    EXPECT_EQ(event["tasks"][4]["level"], 2);
    ASSERT_EQ(inside["subTasks"]["list"].size(), 4u) << "the first level's tasks";
    EXPECT_EQ(inside["subTasks"]["list"][0]["kind"], "OpenForge");

    // The longer script replays the entry from an empty folder at the same clock, so its end time
    // must equal the first run's to the character. The popup is tapped away a second time, inside
    // the event, before the HUD is used.
    const json back = Fresh(start + kEnterCastle + kPopup + kExit);
    EXPECT_EQ(back["scenes"], json::array({"Story_Location_1", "Meta"}));
    EXPECT_EQ(back["world"], "Core");
    EXPECT_EQ(back["event"]["current"], "Castle");
    EXPECT_EQ(back["event"]["endTime"], end);
    EXPECT_EQ(back["subTasks"]["list"].size(), 8u) << "the main level's own tasks";

    // A minute later in again: the end stays.
    const json again = Fresh(start + kEnterCastle + kPopup + kExit + "wait 60\n" + kEnterCastle);
    EXPECT_EQ(again["scenes"], json::array({"Event_Castle_Location_1"}));
    // Some 60 s lie between the two entries; an end counted anew from the second one would differ
    // from the first.
    EXPECT_EQ(again["event"]["endTime"], end);

    // After the end the next start in the main world ends the event; Castle stays opened.
    const json over = Play("wait 2\n", "2025-06-03 10:00:00Z");
    // Play without Fresh keeps the save of the run above, whose event ended on 2025-06-02 about
    // 10:00, a day before this clock.
    EXPECT_EQ(over["world"], "Core");
    EXPECT_EQ(over["event"]["current"], nullptr);
    EXPECT_EQ(over["event"]["endTime"], nullptr);
    EXPECT_EQ(over["event"]["level"], "Location_1");
    EXPECT_EQ(over["event"]["opened"], json::array({"Castle"}));
}

}  // namespace
