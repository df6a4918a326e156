#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/Application.h"
#include "app/CommandLine.h"
#include "engine/data/JsonText.h"
#include "support/OwnDataFolder.h"

namespace {

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The file of the folder whose name starts with the prefix; empty when there is none.
std::filesystem::path FindStartingWith(const std::filesystem::path& folder, const std::string& prefix) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename().string().rfind(prefix, 0) == 0)
            return entry.path();
    }
    return {};
}

}  // namespace

// A number beyond a double in the preferences once stopped every start, and in the platform
// library's settings held the loading screen for its time limit.
TEST(BrokenDataRun, OutOfRangeNumbersInTheDataFolderNeitherStopNorHoldTheGame) {
    const testsupport::OwnDataFolder data("broken-data-run");
    std::filesystem::create_directories(data.Path());
    const std::string preferences = R"({"x": 1e400})";
    const std::string settings = R"({"level": 1e400})";
    std::ofstream(data.Path() / "preferences.json") << preferences;
    std::ofstream(data.Path() / "PendravikSettings.json") << settings;

    app::Options o;
    o.headless = true;
    o.seconds = 2;
    std::ostringstream out;
    ASSERT_EQ(app::RunApplication(o, out), 0);
    // The kit is up by the first status line.
    const std::string text = out.str();
    const size_t first = text.find("t=1.00s");
    ASSERT_NE(first, std::string::npos) << text;
    EXPECT_NE(text.substr(first, text.find('\n', first) - first).find("kit=initialized"), std::string::npos)
        << text;

    // The broken files survive aside; the game wrote fresh ones that read.
    for (const auto& [name, broken] : {std::pair{std::string("preferences.json"), preferences},
                                       std::pair{std::string("PendravikSettings.json"), settings}}) {
        SCOPED_TRACE(name);
        const std::filesystem::path aside = FindStartingWith(data.Path(), name + ".unreadable-");
        ASSERT_FALSE(aside.empty());
        EXPECT_EQ(ReadFile(aside), broken);
        EXPECT_TRUE(engine::ParseJson(ReadFile(data.Path() / name)).Ok());
    }
}
