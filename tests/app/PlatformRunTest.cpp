/*
 * Starts the game with and without a reachable configuration host and reads what it leaves on
 * disk: the studio events, one JSON document per line, and the cached configuration. The version
 * of the configuration in use appears in the first event, which is how a test tells the built-in
 * one from a served one. The host is taken from an environment variable, so it must be set before
 * the run starts.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/AppVersion.h"
#include "app/Application.h"
#include "app/CommandLine.h"
#include "engine/io/DataFolder.h"
#include "engine/resources/ResourceStore.h"
#include "support/LogCapture.h"
#include "support/OwnDataFolder.h"
#include "support/TestHttpServer.h"

namespace {

// With .json added this names the built-in file among the resources; without it, the cached copy
// in the data folder.
const std::string kConfigName = "GameConfig_anvilworks_" + std::string(app::generated::kAppVersion);

// A missing file gives an empty list, which the tests catch before they read the first event; a
// line that is not valid JSON throws.
std::vector<nlohmann::json> ReadLines(const std::filesystem::path& file) {
    std::vector<nlohmann::json> out;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        out.push_back(nlohmann::json::parse(line));
    return out;
}

using testsupport::OwnDataFolder;

// Runs the game headless for three seconds on a fresh install; returns the studio events it wrote.
std::vector<nlohmann::json> RunAndCollectStudioEvents(const OwnDataFolder& data) {
    app::Options o;
    o.headless = true;
    o.seconds = 3;
    std::ostringstream out;
    EXPECT_EQ(app::RunApplication(o, out), 0);
    return ReadLines(data.Path() / "analytics" / "pendravik_events.jsonl");
}

// Read from the shipped file, so the expected version follows the configuration when that changes.
std::string BuiltInVersion() {
    std::ifstream in(engine::ResourceStore::DefaultRoot() / (kConfigName + ".json"));
    return nlohmann::json::parse(in).at("version").get<std::string>();
}

}  // namespace

TEST(PlatformRun, WithoutNetworkTheKitStartsOnTheBuiltInConfigurationAndWritesAppStart) {
    const OwnDataFolder data("platform-run");
    // The capture has to exist before the run, whose messages are checked afterwards.
    testsupport::LogCapture log;
    const std::vector<nlohmann::json> events = RunAndCollectStudioEvents(data);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events[0]["event"], "app_start");
    EXPECT_EQ(events[0]["app_version"], BuiltInVersion());
    EXPECT_TRUE(log.Contains("[PendravikRemoteConfig] Local config loaded"));
    // The shipped hosts are HTTPS, so the request was tried and failed on the way.
    EXPECT_FALSE(log.Contains("not HTTPS"));
    EXPECT_TRUE(log.Contains("[PendravikRemoteConfig] Error: "));
    // A failed request must leave no cache file behind.
    EXPECT_FALSE(std::filesystem::exists(data.Path() / kConfigName));
}

TEST(PlatformRunThreaded, AConfigurationServedLocallyIsAppliedAndCached) {
    const std::string document =
        R"({"version": "served-42", "game_config": {"BalanceNum": 1}, "localization": []})";
    testsupport::TestHttpServer server;
    // Filled in by the request handler and read only after the server has stopped.
    std::string asked;
    server.Routes().Get(R"(/mobile/configs/anvilworks/.*)",
                        [&](const httplib::Request& req, httplib::Response& res) {
                            asked = req.path;
                            res.set_content(document, "application/json");
                        });
    server.Start();
    const OwnDataFolder data("platform-run-threaded");
    setenv("ANVILWORKS_PENDRAVIK_CONFIG_HOST", server.Url("").c_str(), 1);
    const std::vector<nlohmann::json> events = RunAndCollectStudioEvents(data);
    unsetenv("ANVILWORKS_PENDRAVIK_CONFIG_HOST");
    server.Stop();

    EXPECT_EQ(asked, "/mobile/configs/anvilworks/" + std::string(app::generated::kAppVersion));
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events[0]["event"], "app_start");
    // The event's app_version carries the configuration's version, here served-42, while the
    // request path above carries the application's own.
    EXPECT_EQ(events[0]["app_version"], "served-42");
    std::ifstream cache(data.Path() / kConfigName);
    std::string cached((std::istreambuf_iterator<char>(cache)), std::istreambuf_iterator<char>());
    // The cache must hold the served text character for character, not a re-formatted copy.
    EXPECT_EQ(cached, document);
}
