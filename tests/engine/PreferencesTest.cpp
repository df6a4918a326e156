/*
 * Checks how Preferences loads, holds and saves its JSON file, with files kept in memory and a
 * clock set by hand. Values stay in the object until Save, so the tests open a second Preferences
 * on the same MemoryFileService to see what reached the file. Loading happens in the constructor,
 * which is why logs are captured before the object is made. Text that is not a JSON object is
 * moved aside there under a name stamped with the clock's time.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "engine/core/WallClock.h"
#include "engine/data/JsonText.h"
#include "engine/io/MemoryFileService.h"
#include "engine/io/Preferences.h"
#include "support/LogCapture.h"

namespace {

using engine::MemoryFileService;
using engine::Preferences;

// Counts lines and not occurrences: a line holding the fragment twice adds one. This lets a test
// ask for exactly one report, where Contains only tells that there is at least one.
size_t CountLines(const testsupport::LogCapture& log, const std::string& fragment) {
    size_t n = 0;
    for (const auto& line : log.Lines())
        n += line.condition.find(fragment) != std::string::npos ? 1 : 0;
    return n;
}

TEST(Preferences, TextsAndIntegersSurviveAReload) {
    MemoryFileService files;
    const engine::ManualWallClock clock;
    {
        Preferences prefs(files, clock);
        EXPECT_FALSE(prefs.HasKey("game.session_number"));
        EXPECT_EQ(prefs.GetInt("game.session_number", -1), -1);
        prefs.SetInt("game.session_number", 41);
        prefs.SetInt("game.session_number", 42);
        prefs.SetString("user.id", "01HZX3");
        prefs.SetString("empty", "");
        prefs.SetInt("min", INT32_MIN);
        prefs.SetString("gone", "soon");
        prefs.DeleteKey("gone");
        EXPECT_EQ(files.WriteCount(), 0);  // nothing is written before Save
        ASSERT_TRUE(prefs.Save().Ok());
    }
    // The first object is gone by now, so these values can only come from the file.
    Preferences reloaded(files, clock);
    EXPECT_EQ(reloaded.GetInt("game.session_number"), 42);
    EXPECT_EQ(reloaded.GetString("user.id"), "01HZX3");
    // An empty text is a stored value, so the key exists and the fallback is not used.
    EXPECT_TRUE(reloaded.HasKey("empty"));
    EXPECT_EQ(reloaded.GetString("empty", "fallback"), "");
    EXPECT_EQ(reloaded.GetInt("min"), INT32_MIN);
    EXPECT_FALSE(reloaded.HasKey("gone"));
    EXPECT_FALSE(reloaded.LoadFailed());
}

TEST(Preferences, AKeyHoldsOneKindAtATime) {
    MemoryFileService files;
    const engine::ManualWallClock clock;
    Preferences prefs(files, clock);
    prefs.SetString("k", "12");
    // The text "12" is not converted; the getter of the other kind gives the caller's default.
    EXPECT_EQ(prefs.GetInt("k", 7), 7);
    // Replaces the text under the key, so afterwards the text getter falls back in turn.
    prefs.SetInt("k", 12);
    EXPECT_EQ(prefs.GetString("k", "none"), "none");
    EXPECT_EQ(prefs.GetInt("k"), 12);
    prefs.DeleteAll();
    EXPECT_FALSE(prefs.HasKey("k"));
}

TEST(Preferences, ABrokenFileIsMovedAsideAtLoadAndTheNextSaveWritesAFreshOne) {
    struct Case {
        const char* what;
        std::string text;
        const char* logged;  // a part of the one line that says what went wrong
    };
    // The binary text needs its length of 11 spelled out, because it begins with a zero byte that
    // would otherwise end it at once.
    const Case cases[] = {
        {"number beyond a double", R"({"a": 1, "x": 1e400})", "number overflow"},
        {"not an object", "[1, 2]", "instead of an object"},
        {"null", "null", "instead of an object"},
        {"truncated", R"({"a": 1)", "not valid JSON"},
        {"empty", "", "not valid JSON"},
        {"binary bytes", std::string("\x00\x01\xff garbage", 11), "not valid JSON"},
    };
    // Seven hours past midnight give the 070000 at the end of the name below.
    const engine::ManualWallClock clock(
        engine::WallTime{std::chrono::sys_days{std::chrono::year{2026} / 12 / 29}} + std::chrono::hours(7));
    const std::string aside = "preferences.json.unreadable-20261229-070000";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MemoryFileService files;
        ASSERT_TRUE(files.Write("preferences.json", c.text).Ok());
        testsupport::LogCapture log;
        Preferences prefs(files, clock);
        EXPECT_TRUE(prefs.LoadFailed());
        // In two of the cases a good "a" stands in the broken text; it is not taken over, as a
        // broken file is refused whole.
        EXPECT_FALSE(prefs.HasKey("a"));
        EXPECT_EQ(CountLines(log, "Preferences \"preferences.json\""), 1u);
        EXPECT_TRUE(log.Contains(c.logged));
        EXPECT_TRUE(log.Contains("Moved the unreadable preferences.json to " + aside));
        EXPECT_FALSE(files.Exists("preferences.json"));
        EXPECT_EQ(files.Read(aside).text, c.text);

        prefs.SetInt("a", 2);
        ASSERT_TRUE(prefs.Save().Ok());
        EXPECT_EQ(Preferences(files, clock).GetInt("a"), 2);
        // Read again after the save, which must write under the normal name and leave the file set
        // aside as it was.
        EXPECT_EQ(files.Read(aside).text, c.text);
    }
}

TEST(Preferences, ASecondBrokenFileInTheSameSecondDoesNotReplaceTheFirst) {
    MemoryFileService files;
    const engine::ManualWallClock clock;
    // The clock stands still at its start, so both files get the same stamp and the second is told
    // apart by "-2".
    for (const char* broken : {"{", "[]"}) {
        ASSERT_TRUE(files.Write("preferences.json", broken).Ok());
        Preferences prefs(files, clock);
        EXPECT_TRUE(prefs.LoadFailed());
    }
    EXPECT_EQ(files.Read("preferences.json.unreadable-19700101-000000").text, "{");
    EXPECT_EQ(files.Read("preferences.json.unreadable-19700101-000000-2").text, "[]");
}

TEST(Preferences, ValuesOfOtherKindsAreNotReadButStayInTheFile) {
    MemoryFileService files;
    const engine::ManualWallClock clock;
    ASSERT_TRUE(
        files.Write("prefs.json", R"({"text":"t","number":5,"real":1.5,"list":[1],"big":3000000000})").Ok());
    testsupport::LogCapture log;
    Preferences prefs(files, clock, "prefs.json");
    EXPECT_FALSE(prefs.LoadFailed());
    EXPECT_EQ(prefs.GetString("text"), "t");
    EXPECT_EQ(prefs.GetInt("number"), 5);
    EXPECT_FALSE(prefs.HasKey("real"));
    EXPECT_FALSE(prefs.HasKey("list"));
    EXPECT_FALSE(prefs.HasKey("big"));
    // One warning each for real, list and big; 3000000000 is above the largest 32-bit integer,
    // 2147483647.
    EXPECT_EQ(log.Count(engine::LogType::Warning), 3u);
    EXPECT_TRUE(log.Contains("key \"real\" holds number"));

    // A save keeps them, unless the game replaced or deleted the key.
    prefs.SetInt("big", 7);
    prefs.DeleteKey("list");
    ASSERT_TRUE(prefs.Save().Ok());
    // The file is parsed directly, because Preferences itself does not hand out a value such as
    // 1.5.
    const engine::Json saved = engine::ParseJson(files.Read("prefs.json").text).value;
    EXPECT_EQ(saved["real"], 1.5);
    EXPECT_FALSE(saved.contains("list"));
    EXPECT_EQ(saved["big"], 7);
    EXPECT_EQ(files.Files().size(), 1u);  // nothing was moved aside
}

TEST(Preferences, AFailedSaveIsReportedAndTheOldFileStays) {
    MemoryFileService files;
    const engine::ManualWallClock clock;
    Preferences prefs(files, clock);
    prefs.SetInt("a", 1);
    ASSERT_TRUE(prefs.Save().Ok());
    prefs.SetInt("a", 2);
    files.FailAllWrites(true);
    EXPECT_FALSE(prefs.Save().Ok());
    files.ClearFailures();
    // The file still holds the 1 of the first save, so the failed write neither emptied nor
    // changed it.
    EXPECT_EQ(Preferences(files, clock).GetInt("a"), 1);
    EXPECT_EQ(prefs.GetInt("a"), 2);  // still in memory for the next try
}

TEST(Preferences, AnUnreadableFileCountsAsBroken) {
    MemoryFileService files;
    const engine::ManualWallClock clock;
    // The content is valid JSON, so only the failing read can make the load count as failed.
    ASSERT_TRUE(files.Write("preferences.json", "{}").Ok());
    files.FailReadsOf("preferences.json");
    testsupport::LogCapture log;
    Preferences prefs(files, clock);
    EXPECT_TRUE(prefs.LoadFailed());
    EXPECT_TRUE(log.Contains("could not be read"));
}

}  // namespace
