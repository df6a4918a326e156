/*
 * Checks what DataService keeps between starts, how it reads the game's own config section, and
 * how build information is parsed. A start is played by constructing a DataService: the
 * constructor counts a session and logs the config versions, and a new Preferences over the same
 * files stands for a new process. The config tests change the fake platform's JSON between calls
 * to show which results are kept and which are read again.
 */
#include <gtest/gtest.h>

#include <limits>

#include "KitTestSupport.h"
#include "kit/core/BuildInfoService.h"
#include "kit/core/DataService.h"
#include "kit/core/LoggerService.h"

namespace {

using kit::DataService;

// The game's own section of "game_config".
struct GameSection : kit::ZelvantoConfig {
    // These initial values are what remains when the JSON lacks the member.
    int BalanceNum = 1;
    bool interstitialEnabled = true;
    // Pairs each JSON name with its field; a field not listed here would not be read.
    template <class V>
    void Visit(V& v) {
        v("BalanceNum", BalanceNum);
        v("interstitialEnabled", interstitialEnabled);
    }
};

class DataServiceTest : public ::testing::Test {
protected:
    // Each call counts as another start, because the session number rises in the constructor. The
    // result works on the fixture's members.
    DataService Make() { return DataService(settings_, prefs_, platform_, logger_); }

    // Declaration order is construction order: prefs_ needs files_ and clock_, and logger_ needs
    // output_.
    kit::AppRegistrySettings settings_;
    engine::MemoryFileService files_;
    engine::ManualWallClock clock_;
    engine::Preferences prefs_{files_, clock_};
    kittest::FakePlatform platform_;
    std::shared_ptr<kittest::RecordingOutput> output_ = std::make_shared<kittest::RecordingOutput>();
    kit::LoggerService logger_{{output_}};
};

TEST_F(DataServiceTest, FirstAndLaterStartsKeepTheInitialVersionAndCountSessions) {
    platform_.version = "v3";
    {
        DataService first = Make();
        EXPECT_TRUE(first.IsFirstGameStart());
        EXPECT_EQ(first.InitialConfigVersion(), "v3");
        EXPECT_EQ(first.SessionSerialNumber(), 1);
    }
    EXPECT_EQ(output_->Lines(), (std::vector<std::string>{"K:initial_config=v3", "K:current_config=v3"}));

    platform_.version = "v4";
    // Reads the files again, so the second start sees only what the first one saved.
    engine::Preferences reloaded(files_, clock_);
    DataService second(settings_, reloaded, platform_, logger_);
    EXPECT_FALSE(second.IsFirstGameStart());
    // The initial version stays at the stored "v3" although the platform now reports "v4".
    EXPECT_EQ(second.InitialConfigVersion(), "v3");
    EXPECT_EQ(second.CurrentConfigVersion(), "v4");
    EXPECT_EQ(second.SessionSerialNumber(), 2);
    EXPECT_EQ(second.GenerateNextSessionSerialNumber(), 3);
    EXPECT_EQ(second.SessionSerialNumber(), 3);
    // Yet another Preferences finds 3, so the generated number was written at once and not just
    // held in memory.
    EXPECT_EQ(engine::Preferences(files_, clock_).GetInt(DataService::SessionNumberKey), 3);
}

// The stored number is already the maximum; adding one would overflow a signed int, so it must
// stay where it is.
TEST_F(DataServiceTest, TheSessionNumberStopsAtTheLargestInt) {
    prefs_.SetInt(DataService::SessionNumberKey, std::numeric_limits<int32_t>::max());
    EXPECT_EQ(Make().SessionSerialNumber(), std::numeric_limits<int32_t>::max());
}

TEST_F(DataServiceTest, CustomConfigIsNoneWithoutTextThenReadOnceAndKept) {
    DataService data = Make();
    EXPECT_EQ(data.GetCustomConfig<GameSection>(), nullptr);
    // Finding no text is not remembered: the same object picks up the section once the platform
    // has one.
    EXPECT_EQ(data.GetCustomConfig<GameSection>(), nullptr);

    platform_.configJson = R"({"BalanceNum": 2, "adConfig": {"skipAfterAppStart": 5}})";
    auto section = data.GetCustomConfig<GameSection>();
    ASSERT_NE(section, nullptr);
    // Members unknown to GameSection, here "adConfig", are ignored, and the absent
    // interstitialEnabled keeps its default.
    EXPECT_EQ(section->BalanceNum, 2);
    EXPECT_TRUE(section->interstitialEnabled);
    platform_.configJson = R"({"BalanceNum": 9})";
    // Compares pointers: the first parsed section is handed out again and the new value 9 is not
    // read.
    EXPECT_EQ(data.GetCustomConfig<GameSection>(), section);
}

TEST_F(DataServiceTest, ACustomConfigThatDoesNotFitIsLoggedOnceAndReadAsNone) {
    struct Case {
        const char* what;
        // A std::string, because the binary case starts with a zero byte; its explicit length of 4
        // keeps the bytes after it.
        std::string json;
        const char* reason;  // a part of the one error line
    };
    const Case cases[] = {
        {"member of the wrong type", R"({"BalanceNum": "two"})",
         "BalanceNum holds the text \"two\" where an integer belongs"},
        {"number beyond a double", R"({"BalanceNum": 1e400})", "number overflow"},
        {"not an object", "[1]", "expected a JSON object"},
        {"truncated", R"({"BalanceNum": 2)", "malformed JSON"},
        {"empty", "", "malformed JSON"},
        {"binary bytes", std::string("\x00\xff\x01{", 4), "malformed JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new output, logger and DataService for each case, since a failed read is remembered
        // per object and error lines are counted per output.
        output_ = std::make_shared<kittest::RecordingOutput>();
        kit::LoggerService logger{{output_}};
        platform_.configJson = c.json;
        DataService data(settings_, prefs_, platform_, logger);
        EXPECT_EQ(data.GetCustomConfig<GameSection>(), nullptr);
        // The second call must also give null, but without a second error line.
        EXPECT_EQ(data.GetCustomConfig<GameSection>(), nullptr);
        std::vector<std::string> errors;
        for (const auto& l : output_->Lines()) {
            // rfind with position 0 matches only at the start of the line. Other lines, such as
            // the version keys, are skipped.
            if (l.rfind("E:[DataService] Game config section", 0) == 0)
                errors.push_back(l);
        }
        // ASSERT, because errors[0] is read next.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(c.reason), std::string::npos) << errors[0];
    }
}

TEST_F(DataServiceTest, SectionsFollowThePlatformLibrarysConfiguration) {
    DataService data = Make();
    EXPECT_EQ(data.AdConfig().skipAfterAppStart, 30);
    platform_.config.adConfig.skipAfterAppStart = 12;
    platform_.config.sessionTracking.minimalGapBetweenSessions = 300;
    // The DataService was made before the change, so it cannot be working from a copy taken at
    // construction.
    EXPECT_EQ(data.AdConfig().skipAfterAppStart, 12);
    EXPECT_EQ(data.SessionTracking().minimalGapBetweenSessions, 300);
    EXPECT_TRUE(data.AppFlags().sendAdRevenue);
}

TEST(BuildInfoServiceTest, ReadsTheTextWithoutRegardToCase) {
    kit::BuildInfoService info(std::string(R"({"ID": "b-9", "gitRef": "f00"})"));
    ASSERT_TRUE(info.IsAvailable());
    // "ID" fills Id and "gitRef" fills GitRef. Valid JSON that is not an object, such as an array,
    // counts as unavailable.
    EXPECT_EQ(info.GetBuildInfo()->Id, "b-9");
    EXPECT_EQ(info.GetBuildInfo()->GitRef, "f00");

    EXPECT_FALSE(kit::BuildInfoService(std::nullopt).IsAvailable());
    EXPECT_FALSE(kit::BuildInfoService(std::string("[1, 2]")).IsAvailable());
    EXPECT_EQ(kit::BuildInfoService(std::nullopt).Id(), "");
    // This build carries its own.
    EXPECT_TRUE(kit::BuildInfoService(kit::BuildInfoService::EmbeddedText()).IsAvailable());
}

}  // namespace
