#include <gtest/gtest.h>

#include "engine/io/MemoryFileService.h"
#include "engine/io/Preferences.h"
#include "support/LogCapture.h"

namespace {

using engine::MemoryFileService;
using engine::Preferences;

TEST(Preferences, TextsAndIntegersSurviveAReload) {
    MemoryFileService files;
    {
        Preferences prefs(files);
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
    Preferences reloaded(files);
    EXPECT_EQ(reloaded.GetInt("game.session_number"), 42);
    EXPECT_EQ(reloaded.GetString("user.id"), "01HZX3");
    EXPECT_TRUE(reloaded.HasKey("empty"));
    EXPECT_EQ(reloaded.GetString("empty", "fallback"), "");
    EXPECT_EQ(reloaded.GetInt("min"), INT32_MIN);
    EXPECT_FALSE(reloaded.HasKey("gone"));
    EXPECT_FALSE(reloaded.LoadFailed());
}

TEST(Preferences, AKeyHoldsOneKindAtATime) {
    MemoryFileService files;
    Preferences prefs(files);
    prefs.SetString("k", "12");
    EXPECT_EQ(prefs.GetInt("k", 7), 7);
    prefs.SetInt("k", 12);
    EXPECT_EQ(prefs.GetString("k", "none"), "none");
    EXPECT_EQ(prefs.GetInt("k"), 12);
    prefs.DeleteAll();
    EXPECT_FALSE(prefs.HasKey("k"));
}

TEST(Preferences, ABrokenFileIsLoggedReadAsEmptyAndKeptUntilTheNextSave) {
    for (const char* broken : {"{\"a\": 1", "[1, 2]", "\x01\x02garbage", "null"}) {
        MemoryFileService files;
        ASSERT_TRUE(files.Write("preferences.json", broken).Ok());
        testsupport::LogCapture log;
        Preferences prefs(files);
        EXPECT_TRUE(prefs.LoadFailed()) << broken;
        EXPECT_FALSE(prefs.HasKey("a")) << broken;
        EXPECT_TRUE(log.Contains("preferences.json")) << broken;
        prefs.SetInt("a", 2);
        EXPECT_EQ(files.Read("preferences.json").text, broken);  // untouched until asked
        ASSERT_TRUE(prefs.Save().Ok());
        EXPECT_EQ(Preferences(files).GetInt("a"), 2);
    }
}

TEST(Preferences, ValuesOfOtherKindsAreDroppedOneByOne) {
    MemoryFileService files;
    ASSERT_TRUE(
        files.Write("prefs.json", R"({"text":"t","number":5,"real":1.5,"list":[1],"big":3000000000})").Ok());
    testsupport::LogCapture log;
    Preferences prefs(files, "prefs.json");
    EXPECT_FALSE(prefs.LoadFailed());
    EXPECT_EQ(prefs.GetString("text"), "t");
    EXPECT_EQ(prefs.GetInt("number"), 5);
    EXPECT_FALSE(prefs.HasKey("real"));
    EXPECT_FALSE(prefs.HasKey("list"));
    EXPECT_FALSE(prefs.HasKey("big"));
    EXPECT_EQ(log.Count(engine::LogType::Warning), 3u);
}

TEST(Preferences, AFailedSaveIsReportedAndTheOldFileStays) {
    MemoryFileService files;
    Preferences prefs(files);
    prefs.SetInt("a", 1);
    ASSERT_TRUE(prefs.Save().Ok());
    prefs.SetInt("a", 2);
    files.FailAllWrites(true);
    EXPECT_FALSE(prefs.Save().Ok());
    files.ClearFailures();
    EXPECT_EQ(Preferences(files).GetInt("a"), 1);
    EXPECT_EQ(prefs.GetInt("a"), 2);  // still in memory for the next try
}

TEST(Preferences, AnUnreadableFileCountsAsBroken) {
    MemoryFileService files;
    ASSERT_TRUE(files.Write("preferences.json", "{}").Ok());
    files.FailReadsOf("preferences.json");
    testsupport::LogCapture log;
    Preferences prefs(files);
    EXPECT_TRUE(prefs.LoadFailed());
    EXPECT_TRUE(log.Contains("could not be read"));
}

}  // namespace
