/*
 * Plays two headless installs one after the other against one shared backend and reads the league
 * part of their dumps. SetUp points the game at the backend through an environment variable, and
 * Play carries an install's files from run to run, so a second call with the same name continues
 * the first. Both first runs have to finish before either install plays again, because each then
 * looks for the row the other uploaded.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/Application.h"
#include "app/CommandLine.h"
#include "engine/data/UniversalTime.h"
#include "engine/io/DataFolder.h"
#include "infrastructure/save/SaveLoadService.h"
#include "support/GameRun.h"
#include "support/OwnDataFolder.h"
#include "support/SharedBackendHarness.h"

namespace {

// Two installs on one shared backend, on a Wednesday morning at the fourth level.
class SharedLeagueRunThreaded : public ::testing::Test {
protected:
    void SetUp() override {
        ANVIL_NEED_CLUSTER();
        shared_ = std::make_unique<testsupport::SharedBackend>();
        // The same instant as clockStart in Play, so the server and the game start from one time.
        shared_->SetTime(*engine::ParseUniversalTime("2026-12-30 09:00:00Z"));
        // The final 1 replaces a value already in the environment. TearDown unsets the variable,
        // so later tests in this process do not inherit this backend's address.
        setenv("ANVILWORKS_BACKEND_URL", shared_->Url().c_str(), 1);
        // Installs of an earlier run hold tokens of another database.
        for (const char* install : {"a", "b"})
            std::filesystem::remove_all(engine::ResolveDataFolder() / (std::string("shared-league-kept-") + install));
    }
    void TearDown() override { unsetenv("ANVILWORKS_BACKEND_URL"); }

    static void WriteSave(const std::filesystem::path& folder) {
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "GeneralData.so")
            << nlohmann::json({{"Version", 1}, {"CurrentLocation", 0}, {"CurrentLevel", 2}}).dump();
        std::ofstream(folder / "MainStorage.so")
            << nlohmann::json({{"Version", 1},
                               {"OtherData", {{"LevelIsOpen", true}}},
                               {"MoneyData", {{"Money", 500}}},
                               {"WorkshopData", {{"WorkshopsLevels", {{"Spear", 5}, {"Poleaxe", 3}}}}}})
                   .dump();
    }

    // The install's run and its dump's "league"; a background trip at `pauseAt` uploads the records.
    nlohmann::json Play(const std::string& install, double seconds, std::optional<double> pauseAt = {}) {
        const testsupport::OwnDataFolder data("shared-league-" + install);
        // OwnDataFolder starts afresh: the install's files live beside it between runs.
        const std::filesystem::path kept = data.Path().parent_path() / ("shared-league-kept-" + install);
        // The first call for an install finds no kept folder and writes the seed save; later calls
        // continue from the kept files.
        if (std::filesystem::exists(kept))
            std::filesystem::copy(kept, data.Path(), std::filesystem::copy_options::recursive);
        else
            WriteSave(data.Path());
        const std::filesystem::path script = data.Path() / "league.script";
        // The script is a single wait, so it sets the length of the run: with 30 seconds, a pause
        // at 20.0 falls inside it.
        std::ofstream(script) << "wait " << seconds << "\n";
        app::Options o;
        o.headless = true;
        o.seed = 17;
        o.dump = true;
        o.script = script.string();
        o.clockStart = *engine::ParseUniversalTime("2026-12-30 09:00:00Z");
        o.pauseAt = pauseAt;
        std::ostringstream out, err;
        EXPECT_EQ(app::RunApplication(o, out, err), 0) << err.str();
        game::SaveLoadService::ResetStorage();
        // The old copy goes first, as a recursive copy without an overwrite option fails on files
        // that already exist.
        std::filesystem::remove_all(kept);
        std::filesystem::copy(data.Path(), kept, std::filesystem::copy_options::recursive);
        return testsupport::LastDumpLine(out.str())["league"];
    }

    std::unique_ptr<testsupport::SharedBackend> shared_;
};

TEST_F(SharedLeagueRunThreaded, TwoInstallsShareADivisionAndEachNextRunListsTheOther) {
    const nlohmann::json a = Play("a", 30, 20.0);
    const nlohmann::json b = Play("b", 30, 20.0);
    ASSERT_TRUE(a["userId"].is_string() && b["userId"].is_string());
    // Both installs run with seed 17, so an id derived from the seed alone would fail here.
    EXPECT_NE(a["userId"], b["userId"]);
    EXPECT_EQ(a["division"], b["division"]);
    EXPECT_EQ(a["league"], "Bronze");

    // Each install is paired with the other's first dump: a looks for b's id, and b for a's.
    for (const auto& [install, other] : {std::pair{"a", b}, std::pair{"b", a}}) {
        SCOPED_TRACE(install);
        const nlohmann::json next = Play(install, 5);
        ASSERT_TRUE(next["top"].is_array()) << next.dump();
        bool listed = false;
        for (const auto& row : next["top"]) {
            if (row["userId"] != other["userId"])
                continue;
            listed = true;
            EXPECT_TRUE(row["name"].is_string() && !row["name"].get<std::string>().empty()) << row.dump();
            EXPECT_GT(row["score"].get<double>(), 0) << row.dump();
        }
        EXPECT_TRUE(listed) << next["top"].dump();
    }
}

}  // namespace
