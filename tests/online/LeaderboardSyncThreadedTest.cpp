/*
 * Syncs one device's league record with an embedded backend and checks whose data survives.
 * LeagueOnBackend builds the engine, backend, client and services and signs in; Saved is the
 * device's record, Document reads the backend's, and Store writes as the backend. A sync asks for
 * a division if the player is new, keeps or adopts a record, draws the missing tasks up to today
 * and writes the result back. Tests disturb that path by replacing the functions or the database.
 * A failed sync still ends normally and reports itself on standard output or in the log, hence the
 * captures.
 */
#include <gtest/gtest.h>

#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "adapters/backend/BackendLeagues.h"
#include "engine/core/Random.h"
#include "engine/core/WallClock.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/VirtualClockDriver.h"
#include "infrastructure/save/SaveLoadService.h"
#include "online/OnlineFakes.h"
#include "online/firebase/FirebaseAuthenticationService.h"
#include "online/firebase/FirebaseFunctionsService.h"
#include "online/firebase/FirebaseProfileService.h"
#include "online/firebase/FirebaseTimeService.h"
#include "online/leaderboard/FirebaseLeaderboardService.h"
#include "support/BackendHarness.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace {

using engine::Json;
using game::LeaderboardData;
using game::LeaderboardTaskPersistentData;
using game::SaveLoadService;
using game::SubtaskState;
using game::SubTaskId;

// Three days of one league with tables of two tasks, one drawn a day; the weekly target has two items.
game::DataLeaderboard TestLeagues() {
    // There are two leagues of seven days each, so a record moved to leagueIndex 1 still finds its
    // tables.
    game::DataLeaderboard data;
    for (int l = 0; l < 2; ++l) {
        game::LeaderboardLeagueData league;
        for (int d = 0; d < 7; ++d) {
            game::LeaderboardDayData day;
            // One of the day's two entries is drawn, so a task's index is 0 or 1, depending on the
            // random source.
            day.NumberTasks = 1;
            day._taskData = {{SubTaskId::CraftingItems, 5, {}}, {SubTaskId::ServiceCustomer, 3, {}}};
            league.DaysData.push_back(day);
        }
        league.LeaderboardWeeklyRewardData.Score = 100;
        league.LeaderboardWeeklyRewardData.DataItems = {game::ItemType::Cowboy_Hat, game::ItemType::King_Crown};
        data.LeaguesData.push_back(league);
    }
    return data;
}

LeaderboardData& Saved() {
    // A reference into the shared save: a test changes the device's record by writing through it
    // and reads there what a sync left.
    return SaveLoadService::Storage().GeneralData->LeaderboardData;
}

// Takes what the code writes to standard output.
struct StdoutCapture {
    StdoutCapture() : previous(std::cout.rdbuf(text.rdbuf())) {}
    // The body runs before text is destroyed, so std::cout is not left with a dead buffer.
    ~StdoutCapture() { std::cout.rdbuf(previous); }
    bool Contains(const std::string& fragment) const { return text.str().find(fragment) != std::string::npos; }
    // Must stay above previous: members are built in this order, and previous is initialised with
    // the help of this stream's buffer.
    std::ostringstream text;
    std::streambuf* previous;
};

// A database that lets the backend write first, once, when the client's next league write comes:
// the weekly reset landing between the sync's read and its write.
struct ResetBeforeWrite : adapters::IDocumentDatabase {
    // The wrapped database is kept by reference and must outlive this object. An empty job makes
    // the wrapper a plain pass-through.
    ResetBeforeWrite(adapters::IDocumentDatabase& database, std::function<engine::Task<void>()> job)
        : inner(database), reset(std::move(job)) {}
    const std::string& Name() const override { return inner.Name(); }
    engine::Task<adapters::DocumentSnapshot> Get(std::string path, adapters::ReadSource source) override {
        return inner.Get(std::move(path), source);
    }
    engine::Task<std::vector<adapters::DocumentSnapshot>> RunQuery(adapters::DocumentQuery query) override {
        return inner.RunQuery(std::move(query));
    }
    engine::Task<void> Commit(adapters::WriteBatch batch) override { return CommitAfterReset(std::move(batch)); }
    adapters::ListenerRegistration Listen(std::string path,
                                          std::function<void(const adapters::DocumentSnapshot&)> on) override {
        return inner.Listen(std::move(path), std::move(on));
    }
    // The batch is taken by value, so it lives in the coroutine while the reset is awaited.
    engine::Task<void> CommitAfterReset(adapters::WriteBatch batch) {
        // Emptying reset before the await makes it a one-time job: a commit that comes later, or
        // during the wait, goes straight through.
        if (auto once = std::exchange(reset, {}))
            co_await once();
        co_await inner.Commit(std::move(batch));
    }
    adapters::IDocumentDatabase& inner;
    std::function<engine::Task<void>()> reset;
};

// The league documents of one device on the embedded backend, on a Wednesday.
struct LeagueOnBackend {
    // Signing in comes first because it yields the database that the other services are set up
    // with. The league comes last, as it needs the functions service too. A test passes a fake to
    // decide the replies itself; null takes the embedded backend's functions.
    explicit LeagueOnBackend(adapters::IFunctionCaller* functionsOverride = nullptr) {
        SaveLoadService::ResetStorage();
        const engine::Task<adapters::IDocumentDatabase*> started = auth.Initialize();
        EXPECT_TRUE(testsupport::StepUntilDone(driver, started));
        database = started.Result();
        profile.Initialize(*database);
        time.Initialize(*database, auth);
        functions.Initialize(functionsOverride ? *functionsOverride : client->Functions());
        league.Initialize(*database, functions);
    }
    ~LeagueOnBackend() { SaveLoadService::ResetStorage(); }

    std::string UserId() const { return *auth.UserId(); }
    std::string Path() const { return "leaderboard/" + UserId(); }
    template <typename T>
    T Await(engine::Task<T> task) {
        // Stepping the driver is what moves the task on. A void task has no result to read, so
        // only its completion is checked.
        EXPECT_TRUE(testsupport::StepUntilDone(driver, task));
        if constexpr (!std::is_void_v<T>)
            return task.Result();
    }
    void Sync() { Await(league.SyncLeaderboardDataAsync()); }
    std::optional<adapters::DocumentSnapshot> Document() {
        adapters::DocumentSnapshot s = Await(database->Get(Path()));
        return s.exists ? std::optional(s) : std::nullopt;
    }
    void AsBackend(std::function<void(adapters::EmbeddedAdmin&)> job) { Await(backend.server.RunAsAdmin(std::move(job))); }
    void Store(const std::string& path, Json data) {
        AsBackend([path, data, this](adapters::EmbeddedAdmin& admin) {
            adapters::WriteBatch batch;
            batch.Set(path, data, true);
            admin.Commit(database->Name(), batch);
        });
    }
    static std::vector<std::pair<int, int>> DaysAndIndices(const LeaderboardData& record) {
        std::vector<std::pair<int, int>> out;
        for (const auto& t : record.tasksInfo)
            out.emplace_back(t.day, t.index);
        return out;
    }

    static constexpr engine::WallTime kWednesday{std::chrono::sys_days(std::chrono::year(2026) / 12 / 30) +
                                                 std::chrono::hours(9)};

    // The order of the members matters. The initialiser of onWednesday is there for its side
    // effect: it installs the fixed clock once the engine exists and before the driver, the
    // backend and the time service are built on it. The backend comes before the client that
    // connects to it, and the services follow the client.
    engine::Engine e;
    // Before anything keeps the engine's clock.
    bool onWednesday = (e.SetWallClock(std::make_unique<engine::ManualWallClock>(kWednesday)), true);
    engine::VirtualClockDriver driver{e};
    testsupport::TempFolder folder;
    testsupport::EmbeddedBackend backend{e, folder.Path()};
    std::unique_ptr<adapters::EmbeddedBackendClient> client = backend.Connect("device");
    onlinetest::FakeSdk sdk;
    game::FirebaseAuthenticationService auth{sdk, *client};
    // A fixed seed makes the task draws repeat from run to run.
    engine::SeededRandom random{7};
    game::FirebaseProfileService profile{auth, game::DataProfile{}, random};
    game::FirebaseTimeService time{e.WallClock(), [this] { return e.GetTime().UnscaledTime(); }};
    game::FirebaseFunctionsService functions;
    game::FirebaseLeaderboardService league{auth, profile, time, TestLeagues(), random};
    adapters::IDocumentDatabase* database = nullptr;
};

TEST(LeaderboardSyncThreaded, ANewPlayerGetsADivisionAndTheTasksOfTheWeekUpToToday) {
    LeagueOnBackend f;
    // Another player already holds division 1 of league 0, with a league document but no profile.
    // The new player is expected to join that division.
    f.Store("leaderboard/someone", Json{{"leagueIndex", 0}, {"division", 1}, {"score", 30}});
    Saved().score = 12;  // scored before the first sync
    f.Sync();
    const LeaderboardData& saved = Saved();
    EXPECT_EQ(saved.userId, f.UserId());
    EXPECT_EQ(saved.division, 1);
    EXPECT_EQ(saved.score, 12) << "what the player held stays";
    // Days count from Monday as 0 here, so Wednesday is 2; FirebaseTimeService::DayOfWeek gives 3
    // for the same day.
    EXPECT_EQ(f.league.CurrentDay(), 2);
    ASSERT_EQ(saved.tasksInfo.size(), 3u) << "one drawn for Monday, Tuesday and Wednesday";
    for (int d = 0; d < 3; ++d)
        EXPECT_EQ(saved.tasksInfo[static_cast<size_t>(d)].day, d);
    const auto document = f.Document();
    ASSERT_TRUE(document);
    // The user id is the last part of the document's path and is not repeated in its data.
    EXPECT_FALSE(document->data.contains("userId"));
    EXPECT_EQ(document->data.at("leagueIndex"), 0);
    EXPECT_EQ(document->data.at("score"), 12);
    EXPECT_EQ(document->data.at("tasksInfo").size(), 3u);
    EXPECT_EQ(document->data.at("claimRankReward"), false);
    EXPECT_TRUE(adapters::ReadTimestamp(document->data.at("updatedAt"))) << "the backend's time";
    ASSERT_TRUE(f.league.AllPlayers());
    ASSERT_EQ(f.league.AllPlayers()->size(), 0u) << "the other player has no profile, so no row";
}

TEST(LeaderboardSyncThreaded, TheDivisionReplyTable) {
    const struct {
        const char* what;
        Json reply;
        const char* line;
    } cases[] = {
        {"division 0", Json{{"divisionId", 0}}, "getNewUserDivision вернул недопустимый divisionId: 0"},
        {"division -3", Json{{"divisionId", -3}}, "getNewUserDivision вернул недопустимый divisionId: -3"},
        {"no division", Json{{"other", 1}}, "getNewUserDivision не содержит divisionId: {\"other\":1}"},
        {"a list", Json::array({1}), "getNewUserDivision вернул неожиданный формат: array"},
        {"nothing", Json(), "getNewUserDivision вернул null"},
        {"an error", Json{{"error", "leagueIndex must be from 0 to 3"}}, "leagueIndex must be from 0 to 3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        onlinetest::FakeFunctions functions;
        std::vector<Json> requests;
        functions.answer = [&](std::string_view, const Json& data) {
            requests.push_back(data);
            return engine::FromResult(c.reply);
        };
        LeagueOnBackend f(&functions);
        testsupport::LogCapture log;
        StdoutCapture out;
        f.Sync();
        EXPECT_TRUE(log.Contains(c.line));
        // The error does not leave the sync: it is printed, and neither side changes, so there is
        // no document and no saved user id.
        EXPECT_TRUE(out.Contains("Error syncing leaderboard data: "));
        EXPECT_EQ(requests, (std::vector<Json>{Json{{"leagueIndex", 0}}}));
        EXPECT_FALSE(f.Document()) << "nothing is written";
        EXPECT_FALSE(Saved().userId);
    }
}

// Syncs asked for while one runs join one more run after it: a new player asks for a division once.
TEST(LeaderboardSyncThreaded, OverlappingSyncsRunOneAtATimeWithOneFollowUp) {
    onlinetest::FakeFunctions functions;
    int calls = 0;
    functions.answer = [&](std::string_view, const Json&) {
        ++calls;
        return engine::FromResult(Json{{"divisionId", 3}});
    };
    LeagueOnBackend f(&functions);
    // Nothing steps the engine between these calls, so the first sync is still running when the
    // other two are asked for.
    const engine::Task<void> first = f.league.SyncLeaderboardDataAsync();
    const engine::Task<void> second = f.league.SyncLeaderboardDataAsync();
    const engine::Task<void> third = f.league.SyncLeaderboardDataAsync();
    f.Await(third);
    EXPECT_TRUE(first.IsDone());
    EXPECT_TRUE(second.IsDone());
    // The follow-up needs no new division, as the first run has already stored 3.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Saved().division, 3);
    EXPECT_EQ(f.Document()->version, 2) << "the first run's write and the follow-up's";
}

// Which record wins when the device and the backend disagree.
TEST(LeaderboardSyncThreaded, TheAdoptOrKeepTable) {
    const struct {
        const char* what;
        double backendScore;
        double savedScore;
        bool adopted;
    } cases[] = {
        {"both have progress: the device's record is written over the backend's", 40, 25, false},
        {"the backend was reset: its record is adopted", 0, 25, true},
        {"the save was lost: the backend's record comes back", 40, 0, true},
    };
    // In these rows the device's record is kept when both scores are above 0: 40 against 25 leaves
    // 25 on both sides. With 0 on either side the backend's record is adopted, which covers a
    // reset as well as a lost save.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LeagueOnBackend f;
        f.Sync();
        const std::vector<std::pair<int, int>> firstDraw = LeagueOnBackend::DaysAndIndices(Saved());
        f.Store(f.Path(), Json{{"score", c.backendScore},
                               {"division", 4},
                               {"leagueIndex", 1},
                               {"prevRank", 3},
                               {"claimRankReward", true},
                               {"tasksInfo", c.backendScore > 0 ? Json::array({{{"day", 0}, {"index", 1}, {"value", 2}, {"state", 0}}})
                                                                : Json::array()}});
        Saved().score = c.savedScore;
        // A lost save has no tasks either, so they go together with the score.
        if (c.savedScore <= 0)
            Saved().tasksInfo.clear();
        int updated = 0;
        engine::Subscription s = f.league.OnLeaderboardUpdated().Subscribe([&](const LeaderboardData&) { ++updated; });
        f.Sync();
        EXPECT_EQ(updated, c.adopted ? 1 : 0);
        const auto document = f.Document();
        ASSERT_TRUE(document);
        // An adopted task list is filled up to today: the backend's single Monday task gains
        // Tuesday and Wednesday, and an empty list gains all three days.
        if (c.adopted) {
            EXPECT_EQ(Saved().division, 4);
            EXPECT_EQ(Saved().leagueIndex, 1);
            EXPECT_EQ(Saved().score, c.backendScore);
            EXPECT_EQ(Saved().prevRank, 3);
            EXPECT_TRUE(Saved().claimRankReward);
            EXPECT_EQ(Saved().userId, f.UserId());
            EXPECT_EQ(Saved().tasksInfo.size(), 3u) << "the week's days up to today";
        } else {
            EXPECT_EQ(Saved().division, 1);
            EXPECT_EQ(LeagueOnBackend::DaysAndIndices(Saved()), firstDraw);
            // The backend's division 4 is overwritten as well: the device wins with its division
            // and tasks, not just with the score.
            EXPECT_EQ(document->data.at("division"), 1);
            EXPECT_EQ(document->data.at("score"), c.savedScore);
        }
        EXPECT_EQ(document->data.at("tasksInfo").size(), 3u);
    }
}

TEST(LeaderboardSyncThreaded, OnWednesdayMondaysTasksStayAndTheMissingDaysAreDrawn) {
    LeagueOnBackend f;
    f.Sync();
    LeaderboardData& saved = Saved();
    // Monday's tasks go in as index 1, then 0, and must come out as 0, then 1. Day 5 is past
    // Wednesday's day 2, so that task is dropped. Tuesday and Wednesday have none and get one
    // each, which makes 3 - 1 + 2 = 4.
    saved.tasksInfo = {{0, 1, 2, SubtaskState::Progress}, {0, 0, 5, SubtaskState::Reward}, {5, 0, 1, SubtaskState::Progress}};
    f.Sync();
    ASSERT_EQ(saved.tasksInfo.size(), 4u) << "Sunday's task lies after today and goes";
    EXPECT_EQ(saved.tasksInfo[0].day, 0);
    EXPECT_EQ(saved.tasksInfo[0].index, 0);
    EXPECT_EQ(saved.tasksInfo[0].value, 5);
    EXPECT_EQ(saved.tasksInfo[0].state, SubtaskState::Reward);
    EXPECT_EQ(saved.tasksInfo[1].index, 1);
    EXPECT_EQ(saved.tasksInfo[1].value, 2);
    EXPECT_EQ(saved.tasksInfo[2].day, 1);
    EXPECT_EQ(saved.tasksInfo[2].value, 0);
    EXPECT_EQ(saved.tasksInfo[3].day, 2);
    ASSERT_EQ(f.league.GetTasksForDay(0).size(), 2u);
    EXPECT_EQ(f.league.GetTasksForDay(0)[0]->index, 0);
    EXPECT_TRUE(f.league.GetTasksForDay(4).empty());
}

// A sync that read the record before the weekly reset must not write last week over it.
TEST(LeaderboardSyncThreaded, AWriteAfterTheResetIsRefusedAndTheNextSyncAdoptsTheResetRecord) {
    LeagueOnBackend f;
    f.Sync();
    Saved().score = 55;
    const std::string path = f.Path();
    const std::string name = f.database->Name();
    ResetBeforeWrite racing(*f.database, [&f, path, name] {
        return f.backend.server.RunAsAdmin([path, name](adapters::EmbeddedAdmin& admin) {
            adapters::WriteBatch reset;
            reset.Set(path, Json{{"score", 0}, {"tasksInfo", Json::array()}, {"division", 2}, {"prevRank", 1},
                                 {"claimRankReward", true}}, true);
            admin.Commit(name, reset);
        });
    });
    // The league service alone gets the racing database; the reset itself and Document still go to
    // the real one.
    f.league.Initialize(racing, f.functions);
    StdoutCapture out;
    // The sync reads the old record, the reset lands before its commit, and the commit is refused
    // because the document's version has changed.
    f.Sync();
    EXPECT_TRUE(out.Contains("Error syncing leaderboard data: version conflict"));
    EXPECT_EQ(f.Document()->data.at("division"), 2) << "the reset stays";
    // The refused sync leaves the device's score alone, so 55 is what the next sync compares with
    // the reset record's 0.
    EXPECT_EQ(Saved().score, 55);
    // The one-time reset is used up, so this sync can commit. Backend 0 against saved 55 is the
    // reset row of the adopt-or-keep table.
    f.Sync();
    EXPECT_EQ(Saved().division, 2);
    EXPECT_EQ(Saved().score, 0);
    EXPECT_TRUE(Saved().claimRankReward);
    EXPECT_EQ(f.Document()->data.at("tasksInfo").size(), 3u);
}

TEST(LeaderboardSyncThreaded, AFailedTopListIsNotKeptAndTheNextSyncAsksAgain) {
    LeagueOnBackend f;
    f.Sync();
    // Forgets the list that the first sync fetched, so the next one has to query for it.
    f.league.SetAllPlayers(std::nullopt);
    onlinetest::FakeDatabase broken;
    broken.failReadsWith = "unavailable";
    // Reads fail, so the whole sync fails before the top list; then a query failure alone.
    struct FailingQueries : ResetBeforeWrite {
        using ResetBeforeWrite::ResetBeforeWrite;
        // Queries fail while reads and commits pass through, so the sync gets as far as the top
        // list.
        engine::Task<std::vector<adapters::DocumentSnapshot>> RunQuery(adapters::DocumentQuery) override {
            return engine::FromError<std::vector<adapters::DocumentSnapshot>>(
                std::make_exception_ptr(engine::TaskError("index missing")));
        }
    } failing(*f.database, {});
    f.league.Initialize(failing, f.functions);
    testsupport::LogCapture log;
    f.Sync();
    EXPECT_TRUE(log.Contains("Error getting top players with user data: index missing"));
    EXPECT_FALSE(f.league.AllPlayers()) << "not cached as an empty list";
    // Back to the working database: an unset list is asked for again, whereas an empty one would
    // have passed for an answer.
    f.league.Initialize(*f.database, f.functions);
    f.Sync();
    EXPECT_TRUE(f.league.AllPlayers());
}

// The own row in the division's list as the score changes.
TEST(LeaderboardSyncThreaded, TheOwnRowTable) {
    auto row = [](const std::string& id, double score) {
        game::LeaderboardEntry e;
        e.Leaderboard.userId = id;
        e.Leaderboard.score = score;
        e.User.name = id;
        return e;
    };
    auto rows = [&](size_t n) {
        // Scores fall by one from 100, so the last of 50 rows has 51, which an own score of 60
        // beats.
        std::vector<game::LeaderboardEntry> list;
        for (size_t i = 0; i < n; ++i)
            list.push_back(row("p" + std::to_string(i), 100.0 - static_cast<double>(i)));
        return list;
    };
    const struct {
        const char* what;
        // The id me stands for the player's user id, which is known once the fixture has signed
        // in.
        std::vector<game::LeaderboardEntry> list;
        double own;
        std::vector<std::string> order;  // empty: only the size is checked
        size_t size;
    } cases[] = {
        {"an own score of 0 is not appended", rows(2), 0, {"p0", "p1"}, 2},
        {"an empty list and a score: the only row", {}, 5, {"me"}, 1},
        {"equal scores keep their order", {row("b", 10), row("a", 10)}, 11, {"me", "b", "a"}, 3},
        {"beating the lowest of 50 makes the 51st row", rows(50), 60, {}, 51},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LeagueOnBackend f;
        f.Sync();
        auto list = c.list;
        for (auto& r : list)
            if (r.Leaderboard.userId == "me")
                r.Leaderboard.userId = f.UserId();
        f.league.SetAllPlayers(list);
        Saved().score = c.own;
        // Places the own row by the saved score in the list set above; no sync runs in between.
        f.league.UpdateRanks();
        const auto& players = *f.league.AllPlayers();
        ASSERT_EQ(players.size(), c.size);
        for (size_t i = 0; i < c.order.size(); ++i) {
            const std::string expected = c.order[i] == "me" ? f.UserId() : c.order[i];
            EXPECT_EQ(players[i].Leaderboard.userId, expected) << i;
        }
    }
}

// The listener of the week's end: a second start replaces the first, the reset is adopted once,
// and adopting stops listening.
TEST(LeaderboardSyncThreaded, TheWeekEndListenerAdoptsTheResetRecordOnce) {
    LeagueOnBackend f;
    f.Sync();
    // Both sides need progress before the listening starts. Were the 80 on the device alone, the
    // backend's 0 would look like a reset in the first snapshot.
    Saved().score = 80;
    f.Sync();
    int updated = 0;
    engine::Subscription s = f.league.OnLeaderboardUpdated().Subscribe([&](const LeaderboardData&) { ++updated; });
    f.league.StartListening();
    // If the first listener stayed, the reset would reach two of them and could be adopted twice.
    f.league.StartListening();
    f.driver.RunFor(1);
    EXPECT_EQ(updated, 0) << "the first snapshots find the player's own progress";
    f.Store(f.Path(), Json{{"score", 0}, {"tasksInfo", Json::array()}, {"division", 3}});
    f.driver.RunFor(2);
    EXPECT_EQ(updated, 1);
    EXPECT_EQ(Saved().division, 3);
    // Adopting ends the listening, so writing back the new tasks cannot set off another adoption.
    EXPECT_FALSE(f.league.Listening());
    EXPECT_EQ(f.Document()->data.at("tasksInfo").size(), 3u) << "the new week's tasks are written back";
}

}  // namespace
