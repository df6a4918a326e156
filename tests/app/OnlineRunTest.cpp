/*
 * Checks signing in, the profile and the internet check by running the whole game for a few
 * seconds and reading its dump. One test starts the game repeatedly on one data folder and removes
 * first the saves, then the backend's folder, to show which of the two holds the user and which
 * can restore the name. The other points the internet check at a local server and then at a closed
 * port.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/Application.h"
#include "app/CommandLine.h"
#include "support/GameRun.h"
#include "support/OwnDataFolder.h"
#include "support/TestHttpServer.h"

namespace {

using testsupport::OwnDataFolder;

// A headless run of a few seconds with its dump; the script taps nothing, the game signs in by itself.
nlohmann::json RunOnline(const OwnDataFolder& data) {
    const std::filesystem::path script = data.Path() / "wait.script";
    // The folder has to exist before the script is written; on a folder that is already there the
    // call does nothing.
    std::filesystem::create_directories(data.Path());
    std::ofstream(script) << "wait 3\n";
    app::Options o;
    o.headless = true;
    o.dump = true;
    o.script = script.string();
    std::ostringstream out;
    EXPECT_EQ(app::RunApplication(o, out), 0);
    return testsupport::LastDumpLine(out.str());
}

// Only progress and its backups are removed; the backend folder stays, and with it the user.
void DeleteSaveFiles(const OwnDataFolder& data) {
    for (const char* name : {"MainStorage.so", "EventStorage.so", "GeneralData.so"}) {
        std::filesystem::remove(data.Path() / name);
        std::filesystem::remove(data.Path() / (std::string(name) + ".bak"));
    }
}

TEST(OnlineRun, AnInstallKeepsItsUserAndGetsItsProfileBackFromTheStore) {
    const OwnDataFolder data("online-run");
    const nlohmann::json fresh = RunOnline(data);
    EXPECT_EQ(fresh["online"]["state"], "Ready");
    ASSERT_TRUE(fresh["online"]["userId"].is_string());
    const std::string user = fresh["online"]["userId"];
    EXPECT_FALSE(user.empty());
    EXPECT_EQ(fresh["online"]["internet"], false) << "the tests' check host is a closed port";
    EXPECT_EQ(fresh["profile"]["id"], user);
    const std::string name = fresh["profile"]["name"];
    EXPECT_TRUE(name.starts_with("Goblin")) << name;
    EXPECT_EQ(fresh["profile"]["iconNum"], 0);

    const nlohmann::json next = RunOnline(data);
    EXPECT_EQ(next["online"]["userId"], user);
    EXPECT_EQ(next["profile"]["name"], name);

    DeleteSaveFiles(data);
    const nlohmann::json afterLostSave = RunOnline(data);
    EXPECT_EQ(afterLostSave["online"]["userId"], user);
    EXPECT_EQ(afterLostSave["profile"]["name"], name) << "back from the profile document";

    std::filesystem::remove_all(data.Path() / "backend");
    // Now the reverse case: the saves are kept and the backend's data is gone, so a new user is
    // made while the name comes from the save.
    const nlohmann::json newUser = RunOnline(data);
    EXPECT_EQ(newUser["online"]["state"], "Ready");
    EXPECT_NE(newUser["online"]["userId"], user);
    EXPECT_EQ(newUser["profile"]["id"], newUser["online"]["userId"]);
    EXPECT_EQ(newUser["profile"]["name"], name) << "the saved name goes with the new user";
}

TEST(OnlineRunThreaded, CheckHostsOnThisMachineDecideWhetherTheGameIsOnline) {
    testsupport::TestHttpServer server;
    // Any path answers 204, an empty success, so whichever address the check asks for is found.
    server.Routes().Get(R"(.*)", [](const httplib::Request&, httplib::Response& res) { res.status = 204; });
    server.Start();
    const OwnDataFolder data("online-run-threaded");
    const char* previous = std::getenv("ANVILWORKS_CONNECTIVITY_HOSTS");
    // The value is copied because a later setenv may invalidate the pointer getenv returned;
    // afterwards the pointer serves only to tell unset from set.
    const std::string restore = previous ? previous : "";
    setenv("ANVILWORKS_CONNECTIVITY_HOSTS", server.Url("").c_str(), 1);
    const nlohmann::json online = RunOnline(data);
    // Nothing is expected to listen on port 1 of this machine, so the connection is refused
    // quickly.
    setenv("ANVILWORKS_CONNECTIVITY_HOSTS", "http://127.0.0.1:1", 1);
    const nlohmann::json closed = RunOnline(data);
    if (previous)
        setenv("ANVILWORKS_CONNECTIVITY_HOSTS", restore.c_str(), 1);
    else
        unsetenv("ANVILWORKS_CONNECTIVITY_HOSTS");
    // Environment and server are put back before the checks, so later tests in this process find
    // them as they were even if a check fails.
    server.Stop();
    EXPECT_EQ(online["online"]["internet"], true);
    EXPECT_EQ(closed["online"]["internet"], false);
}

}  // namespace
