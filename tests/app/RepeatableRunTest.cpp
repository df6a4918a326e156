#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "app/Application.h"
#include "app/CommandLine.h"
#include "engine/crypto/RandomBytes.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/VirtualClockDriver.h"
#include "support/BackendHarness.h"
#include "support/GameRun.h"
#include "support/OwnDataFolder.h"

namespace {

// The ids a first start would draw, fixed so that both runs share them.
constexpr std::string_view kPreferences =
    R"({"Zelvanto_FirebaseUserId": "01MB0CGWRQF8T0GF5T78JR5FK5", "device.unique_id": "a33bbec230bb5d1c2a59d3f77d2e5e5b"})";
constexpr std::string_view kPendravikSettings = R"({"deviceId": "a33bbec230bb5d1c2a59d3f77d2e5e5b"})";

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const std::filesystem::path& path, std::string_view text) {
    std::ofstream(path, std::ios::binary) << text;
}

// The backend's anonymous user and the profile name a first start would make, the same for both runs.
void KeepBackendUser(const std::filesystem::path& dataFolder) {
    engine::Engine e;
    engine::VirtualClockDriver driver(e);
    engine::SeededRandomBytes randomBytes(17);
    adapters::EmbeddedBackendServer server(e, dataFolder);
    const auto client = server.Connect("device", randomBytes);
    const auto signIn = client->Auth().SignInAnonymously();
    ASSERT_TRUE(testsupport::StepUntilDone(driver, signIn));
    ASSERT_TRUE(signIn.IsSucceeded());
}

struct RunRecord {
    std::string output;                            // the status lines and the dump
    std::map<std::string, std::string> analytics;  // analytics/*.jsonl by name
};

// `--headless --seconds 4 --seed 17 --dump` on a fresh data folder seeded with the ids.
RunRecord RunSeeded(const std::string& folderName) {
    const testsupport::OwnDataFolder data(folderName);
    std::filesystem::create_directories(data.Path());
    WriteFile(data.Path() / "preferences.json", kPreferences);
    WriteFile(data.Path() / "PendravikSettings.json", kPendravikSettings);
    KeepBackendUser(data.Path());
    testsupport::EditGameSave([](game::LocalStorage& storage) { storage.GeneralData->UserData.name = "Repeat"; });
    app::Options o;
    o.headless = true;
    o.seconds = 4;
    o.seed = 17;
    o.dump = true;
    std::ostringstream out;
    EXPECT_EQ(app::RunApplication(o, out), 0);
    RunRecord r{out.str(), {}};
    for (const auto& entry : std::filesystem::directory_iterator(data.Path() / "analytics")) {
        if (entry.path().extension() == ".jsonl")
            r.analytics[entry.path().filename().string()] = ReadFile(entry.path());
    }
    return r;
}

// The hosted backend reports ready on a worker thread a few frames in; the kit's first hosted events
// wait for it. Both runs must see it at the same frame and write the same bytes.
TEST(RepeatableRunThreaded, TheSameSeededHeadlessRunTwiceWritesTheSameAnalyticsAndDump) {
    const RunRecord first = RunSeeded("repeatable-run-1");
    const RunRecord second = RunSeeded("repeatable-run-2");

    ASSERT_TRUE(first.analytics.count("hosted_events.jsonl"));
    const std::string& hosted = first.analytics.at("hosted_events.jsonl");
    EXPECT_NE(hosted.find(R"("event":"game_start")"), std::string::npos) << "the ready flag was never seen";
    EXPECT_NE(hosted.find(R"("subsystem_name":"Firebase")"), std::string::npos);

    ASSERT_EQ(first.analytics.size(), second.analytics.size());
    for (const auto& [name, text] : first.analytics) {
        const auto other = second.analytics.find(name);
        ASSERT_NE(other, second.analytics.end()) << name;
        EXPECT_EQ(text, other->second) << name;
    }
    EXPECT_EQ(first.output, second.output);
}

}  // namespace
