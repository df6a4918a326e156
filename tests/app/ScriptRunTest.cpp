/*
 * Runs the whole application headless on small scripts and checks its exit code, its error text
 * and the JSON dump that ends its output. The parser and the command line are tested directly
 * first, then through complete runs. Play gives each run a new install, so no run sees another's
 * progress and a script must repeat the opening steps it relies on. The later tests tap objects in
 * the world and on the HUD, and follow the effect into the dump.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/Application.h"
#include "app/CommandLine.h"
#include "app/Script.h"
#include "infrastructure/save/SaveLoadService.h"
#include "support/LogCapture.h"
#include "support/OwnDataFolder.h"
#include "support/ScriptedRun.h"
#include "support/TempFolder.h"

namespace {

// What one run leaves behind. Dump expects a run that ended with code 0, since a stopped run
// prints no JSON to parse.
struct ScriptRun {
    int code = 0;
    std::string out;
    std::string err;

    // The dump: the last line of the output.
    nlohmann::json Dump() const {
        // Trailing newlines are skipped first, or the search for the last line would find an empty
        // one. For "a\n{}\n" end is 3 and start is 1, so two characters from index 2 are taken.
        // With a single line start is npos, and end - start wraps round to end + 1, the full
        // length.
        const size_t end = out.find_last_not_of('\n');
        const size_t start = out.rfind('\n', end);
        return nlohmann::json::parse(out.substr(start == std::string::npos ? 0 : start + 1, end - start));
    }
};

// Plays the script headless on a fresh install, with the dump.
ScriptRun Play(const std::string& script, std::optional<double> seconds = std::nullopt) {
    // Both folders are removed from use when Play returns, so everything a caller needs is copied
    // into the result before that.
    const testsupport::TempFolder folder;
    folder.Write("play.txt", script);
    const testsupport::OwnDataFolder data("script-run");
    // The storage outlives a run in this process: each run starts as a new install, and leaves
    // none of its progress to the runs after it.
    game::SaveLoadService::ResetStorage();
    app::Options o;
    o.headless = true;
    o.dump = true;
    // With no value the run ends with its script; a value later than the script's end prolongs it.
    o.seconds = seconds;
    o.script = (folder.Path() / "play.txt").string();
    std::ostringstream out, err;
    ScriptRun r;
    r.code = app::RunApplication(o, out, err);
    r.out = out.str();
    r.err = err.str();
    game::SaveLoadService::ResetStorage();
    return r;
}

// A script needs both a file name and a headless run. The last check looks for "--headless" in the
// message, so the user is told which option is absent.
TEST(ScriptCommandLine, TakesAScriptOnlyForAHeadlessRun) {
    const auto r = app::ParseCommandLine({"--headless", "--script", "play.txt"});
    ASSERT_TRUE(r.error.empty()) << r.error;
    EXPECT_EQ(r.options.script, "play.txt");
    EXPECT_FALSE(app::ParseCommandLine({"--script"}).error.empty());
    EXPECT_NE(app::ParseCommandLine({"--script", "play.txt"}).error.find("--headless"), std::string::npos);
}

TEST(ScriptParse, ReadsEachActionAndSkipsCommentsAndBlankLines) {
    const auto r = app::ParseScript(
        "# start\n\nwait 1.5\n  tap-ui UIRoot/Hud/Shop\ntap-world Spot_Dagger\n"
        "key escape\ntype  <b>Ann</b> the Bold \n");
    ASSERT_TRUE(r.error.empty()) << r.error;
    ASSERT_EQ(r.actions.size(), 5u);
    EXPECT_EQ(r.actions[0].kind, app::ScriptAction::Kind::Wait);
    EXPECT_EQ(r.actions[0].seconds, 1.5);
    EXPECT_EQ(r.actions[0].line, 3);
    EXPECT_EQ(r.actions[1].kind, app::ScriptAction::Kind::TapUi);
    EXPECT_EQ(r.actions[1].target, "UIRoot/Hud/Shop");
    EXPECT_EQ(r.actions[2].kind, app::ScriptAction::Kind::TapWorld);
    EXPECT_EQ(r.actions[2].target, "Spot_Dagger");
    EXPECT_EQ(r.actions[3].kind, app::ScriptAction::Kind::Key);
    // Key names are matched without regard to case here: the script says "escape".
    EXPECT_EQ(r.actions[3].key, engine::KeyCode::Escape);
    EXPECT_EQ(r.actions[3].line, 6);
    EXPECT_EQ(r.actions[4].kind, app::ScriptAction::Kind::Type);
    EXPECT_EQ(r.actions[4].target, "<b>Ann</b> the Bold") << "the rest of the line, without its outer blanks";
}

// Each stops the run before or while it plays, naming its line.
TEST(ScriptRun, ABadLineStopsTheRunWithItsLineNumberAndExitCode2) {
    struct Case {
        std::string script;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"wait 1\njump 3\n", "script line 2: unknown action 'jump'"},
        {"# c\nwait soon\n", "script line 2: wait needs a number of seconds, not 'soon'"},
        {"wait -1\n", "script line 1: wait needs a number of seconds, not '-1'"},
        {"wait nan\n", "script line 1: wait needs a number of seconds, not 'nan'"},
        {"wait 3600\nwait 1e12\n", "script line 2: wait 1e12 is longer than the longest wait, 3600 seconds"},
        {"wait\n", "script line 1: wait needs a number of seconds"},
        {"\nkey Shift\n", "script line 2: unknown key 'Shift'"},
        {"key None\n", "script line 1: unknown key 'None'"},
        {"tap-ui\n", "script line 1: tap-ui needs a path"},
        {"type\n", "script line 1: type needs a text"},
        {"wait 1\ntype hello\n", "script line 2: type: no input field has the focus"},
        {"wait 0.5\ntap-ui UIRoot/NoSuchPanel\n",
         "script line 2: tap-ui 'UIRoot/NoSuchPanel' names no visible"},
        {"wait 0.5\n\ntap-world NoSuchThing\n",
         "script line 3: tap-world 'NoSuchThing' names no active object"},
        {"wait 1\ntap-world EnterPoint\n", "script line 2: tap-world 'EnterPoint' has no collider"},
    };
    for (const Case& c : cases) {
        const ScriptRun r = Play(c.script);
        EXPECT_EQ(r.code, 2) << c.script;
        EXPECT_NE(r.err.find("anvilworks: " + c.message), std::string::npos) << c.script << "\n" << r.err;
        // The dump is a JSON object, so the absence of any opening brace shows that none was
        // printed.
        EXPECT_EQ(r.out.find('{'), std::string::npos) << "no dump after a stopped run";
    }

    app::Options o;
    o.headless = true;
    o.script = "/nonexistent/play.txt";
    std::ostringstream out, err;
    // An unreadable script gives the same exit code as a bad line, but the message has no line
    // number, and the whole error output must match.
    EXPECT_EQ(app::RunApplication(o, out, err), 2);
    EXPECT_EQ(err.str(), "anvilworks: cannot read the script '/nonexistent/play.txt'\n");

    // A folder is not an empty script.
    const testsupport::TempFolder folder;
    // The options are reused with only the path changed. The folder exists, so this reaches a
    // different message from the missing file above.
    o.script = folder.Path().string();
    std::ostringstream out2, err2;
    EXPECT_EQ(app::RunApplication(o, out2, err2), 2);
    EXPECT_EQ(err2.str(), "anvilworks: cannot read the script '" + *o.script + "': it is not a file\n");
    EXPECT_TRUE(out2.str().empty());
}

// The waits add up to 2.5 seconds. At 60 frames a virtual second, status lines appear at 1 s (60
// frames) and 2 s (120 frames), and the run must stop before one for 3 s.
TEST(ScriptRun, WaitAdvancesTheVirtualClockAndTheRunEndsWithTheScript) {
    const ScriptRun r = Play("wait 1.5\nwait 1\n");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("t=1.00s frames=60 "), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("t=2.00s frames=120 "), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("t=3.00s"), std::string::npos) << r.out;

    // A later --seconds carries the run on.
    const ScriptRun longer = Play("wait 1\n", 3);
    ASSERT_EQ(longer.code, 0) << longer.err;
    // The script ends after one second, yet 3 x 60 = 180 frames are run because the later end
    // wins.
    EXPECT_NE(longer.out.find("t=3.00s frames=180 "), std::string::npos) << longer.out;
}

// The tap goes in at the spot's place on screen and reaches it through the camera ray: the spot
// asks for its buy card.
TEST(ScriptRun, ATapOnAPurchaseSpotThroughTheCameraRayAsksForItsBuyCard) {
    // Either sign counts as the request: a log line saying that the window has no record, or the
    // window itself in the dump. The check thus covers the tap reaching the spot, not the look of
    // the card.
    const auto askedForTheCard = [](const testsupport::LogCapture& log, const nlohmann::json& dump) {
        const nlohmann::json& windows = dump["windows"];
        return log.Contains("no window record for BuyWorkshopPanel") ||
               std::find(windows.begin(), windows.end(), "BuyWorkshopPanel") != windows.end();
    };
    {
        // The control run has no tap. Without it a card that opened by itself would pass the test.
        // The block also ends this log capture before the second one starts.
        testsupport::LogCapture log;
        const ScriptRun r = Play("wait 1\n");
        ASSERT_EQ(r.code, 0) << r.err;
        EXPECT_FALSE(askedForTheCard(log, r.Dump()));
    }
    testsupport::LogCapture log;
    // A new level starts under its open popup, which covers the world until it is pressed.
    const ScriptRun r = Play(
        std::string(testsupport::kSkipFirstComic) +
        "tap-ui UIRoot/High/Main/OpenPopup/Content/Button\nwait 0.2\n# the first spot\n"
        "tap-world Spot_Dagger\nwait 0.2\n");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_TRUE(askedForTheCard(log, r.Dump()));
}

TEST(ScriptRun, TheDumpListsClickablesWorkshopsButtonsAndServed) {
    const ScriptRun r = Play("wait 1\n");
    ASSERT_EQ(r.code, 0) << r.err;
    const nlohmann::json dump = r.Dump();
    // Objects compare as a whole, so an entry matches only with exactly these two keys and values.
    const nlohmann::json spot = {{"name", "Spot_Dagger"}, {"kind", "WorkShopCreator"}};
    ASSERT_TRUE(dump["clickables"].is_array());
    EXPECT_NE(std::find(dump["clickables"].begin(), dump["clickables"].end(), spot), dump["clickables"].end())
        << dump["clickables"];
    // A fresh level has nothing built and nobody served yet.
    EXPECT_EQ(dump["workshops"], nlohmann::json::array());
    EXPECT_EQ(dump["served"], 0);
    ASSERT_TRUE(dump["buttons"].is_array());
    for (const auto& button : dump["buttons"]) {
        EXPECT_TRUE(button["path"].is_string()) << button;
        EXPECT_TRUE(button["text"].is_string()) << button;
    }
}

// The first spot's buy card takes the starting gold and builds the workshop; the built workshop
// then opens its upgrade card.
TEST(ScriptRun, TheBuyCardOfTheFirstSpotBuildsItsWorkshopAndTheWorkshopOpensItsUpgradeCard) {
    const char* const card = "UIRoot/Normal/Main/BuyWorkshopPanel/Button";
    const std::string open =
        std::string(testsupport::kSkipFirstComic) + "tap-ui UIRoot/High/Main/OpenPopup/Content/Button\nwait 0.2\n";
    // The first run stops with the card open and proves that its button is listed. The second is a
    // new install and plays the same opening again before it buys.
    const ScriptRun shown = Play(open + "tap-world Spot_Dagger\nwait 0.2\n");
    ASSERT_EQ(shown.code, 0) << shown.err;
    // Copied, not bound by reference into the dump: Dump returns a temporary that is gone after
    // this statement.
    const nlohmann::json buttons = shown.Dump()["buttons"];
    const auto listed = std::find_if(buttons.begin(), buttons.end(),
                                     [&](const nlohmann::json& b) { return b["path"] == card; });
    EXPECT_NE(listed, buttons.end()) << buttons;

    // The half second after the purchase comes before the tap on Workshop, which needs an active
    // object of that name and would otherwise stop the run with code 2.
    const ScriptRun bought = Play(open + "tap-world Spot_Dagger\nwait 0.2\ntap-ui " + card +
                                  "\nwait 0.5\ntap-world Workshop\nwait 0.2\n");
    ASSERT_EQ(bought.code, 0) << bought.err;
    const nlohmann::json dump = bought.Dump();
    EXPECT_EQ(dump["workshops"], nlohmann::json::parse(R"([{"level": 1, "type": "Dagger"}])"));
    EXPECT_EQ(dump["gold"], 0.0);  // a new world's 10 gold, the price
    // The full list is compared, so the buy card must have closed and the upgrade card must be the
    // one window left.
    EXPECT_EQ(dump["windows"], nlohmann::json::array({"UpgradeWorkshopPanel"}));
}

}  // namespace
