#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/Application.h"
#include "app/CommandLine.h"
#include "engine/io/DataFolder.h"
#include "infrastructure/save/SaveLoadService.h"

namespace {

nlohmann::json LastLineJson(const std::string& text) {
    const size_t end = text.find_last_not_of('\n');
    const size_t start = text.rfind('\n', end);
    return nlohmann::json::parse(text.substr(start == std::string::npos ? 0 : start + 1, end - start));
}

TEST(StartupCommandLine, ReadsPauseAtAndDump) {
    const auto r = app::ParseCommandLine({"--headless", "--pause-at", "1.5", "--dump"});
    ASSERT_TRUE(r.error.empty()) << r.error;
    EXPECT_EQ(r.options.pauseAt, 1.5);
    EXPECT_TRUE(r.options.dump);
    for (const auto& bad :
         std::vector<std::vector<std::string>>{{"--pause-at"}, {"--pause-at", "-2"}, {"--pause-at", "x"}})
        EXPECT_FALSE(app::ParseCommandLine(bad).error.empty()) << bad.back();
}

// The game as a person starts it: a new install, then a second start over the same folder.
TEST(StartupRun, AFirstStartSavesOnQuitAndASecondStartLoadsTheSave) {
    const std::filesystem::path data = engine::ResolveDataFolder();
    for (const char* name : {"MainStorage.so", "EventStorage.so", "GeneralData.so", "aes.key"}) {
        std::filesystem::remove(data / name);
        std::filesystem::remove(data / (std::string(name) + ".bak"));
    }
    // What an earlier run in this process loaded is no part of a new install.
    game::SaveLoadService::ResetStorage();
    app::Options o;
    o.headless = true;
    o.seconds = 3;
    o.dump = true;
    std::ostringstream first;
    ASSERT_EQ(app::RunApplication(o, first), 0);
    const std::string text = first.str();
    const nlohmann::json dump = LastLineJson(text);
    EXPECT_EQ(dump["scenes"], nlohmann::json::array({"Story_Location_1", "Meta"}));
    EXPECT_EQ(dump["state"], "LoadMetaState");
    EXPECT_EQ(dump["world"], "Core");
    EXPECT_EQ(dump["timeScale"], 0.0);  // the new level waits under its open popup
    EXPECT_EQ(dump["gold"], 10.0);
    EXPECT_EQ(dump["location"], "Story");
    EXPECT_EQ(dump["level"], "Location_1");
    EXPECT_TRUE(dump["windows"].is_array());
    for (const char* name : {"MainStorage.so", "EventStorage.so", "GeneralData.so", "aes.key"})
        EXPECT_TRUE(std::filesystem::exists(data / name)) << name;
    // The three status lines, then the dump.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 4);

    o.pauseAt = 1.5;
    std::ostringstream second;
    ASSERT_EQ(app::RunApplication(o, second), 0);
    EXPECT_EQ(LastLineJson(second.str())["state"], "LoadMetaState");
    // Every later save keeps the one before it.
    for (const char* name : {"MainStorage.so.bak", "EventStorage.so.bak", "GeneralData.so.bak"})
        EXPECT_TRUE(std::filesystem::exists(data / name)) << name;
}

}  // namespace
