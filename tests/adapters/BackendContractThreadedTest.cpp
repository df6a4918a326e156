/*
 * Runs one set of behaviour tests against each backend implementation: sign-in, documents, cache,
 * listeners, access rules, division assignment and the weekly league reset. The fixture builds the
 * implementation from the test parameter, hands out one client per device name and steps the
 * engine's frames by hand until a call's task is done. Tests act as players through those clients,
 * and go through the implementation wrapper for what only the backend may do, such as seeding
 * records or running the reset. Time comes from the engine's wall clock, so a test that depends on
 * dates installs a manual one first.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "adapters/backend/Backend.h"
#include "adapters/backend/BackendLeagues.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/VirtualClockDriver.h"
#include "adapters/backend/NetworkBackendClient.h"
#include "engine/async/TaskCombinators.h"
#include "engine/net/HttpClient.h"
#include "support/BackendHarness.h"
#include "support/SharedBackendHarness.h"
#include "support/TempFolder.h"

// What every implementation of the backend interface must do. Each implementation gives a factory;
// the network one joins the list when it exists.
namespace {

using adapters::DocumentSnapshot;
using adapters::IBackend;
using adapters::IDocumentDatabase;
using adapters::ReadSource;
using engine::Json;

// Shared by clients, seeds and the backend functions, so that all of them work on the same
// database.
constexpr const char* kDb = "contract";

// Covers what the tests need but a player's client must not offer: connecting devices, seeding
// past the rules and forcing the league check.
class ContractBackend {
public:
    virtual ~ContractBackend() = default;
    virtual std::unique_ptr<IBackend> Connect(const std::string& device) = 0;
    // Writes as the backend's own code, past the access rules.
    virtual engine::Task<void> Seed(const std::string& database, adapters::WriteBatch batch) = 0;
    // The backend's minute check of the league week, now.
    virtual engine::Task<void> CheckLeagueWeek(const std::string& database) = 0;
};

class EmbeddedContractBackend : public ContractBackend {
public:
    // The functions are bound here, before any client can connect, so that a call such as
    // "getNewUserDivision" finds its handler.
    EmbeddedContractBackend(engine::Engine& e, const std::filesystem::path& folder) : backend_(e, folder) {
        adapters::BackendFunctions::BindAll(backend_.server, kDb);
    }
    std::unique_ptr<IBackend> Connect(const std::string& device) override { return backend_.Connect(device); }
    engine::Task<void> Seed(const std::string& database, adapters::WriteBatch batch) override {
        // The lambda holds its own copies of the name and the batch, so it does not depend on the
        // caller's arguments still being alive when the server runs it.
        return backend_.server.RunAsAdmin(
            [database, batch = std::move(batch)](adapters::EmbeddedAdmin& admin) { admin.Commit(database, batch); });
    }
    engine::Task<void> CheckLeagueWeek(const std::string& database) override {
        return backend_.server.RunAsAdmin(
            [database](adapters::EmbeddedAdmin& admin) { adapters::BackendLeagues::RunWeeklyReset(admin, database); });
    }

private:
    testsupport::EmbeddedBackend backend_;
};

// The shared backend's server on a database of the test cluster, reached over HTTP; its clock
// follows the engine's, copied on the main thread each frame.
class NetworkContractBackend : public ContractBackend {
public:
    NetworkContractBackend(engine::Engine& e, const std::filesystem::path& folder)
        : engine_(e), folder_(folder), shared_(kDb), http_(e) {
        // Sets the time once by hand, because the Tick callback below does nothing until the first
        // frame is stepped.
        shared_.SetTime(e.WallClock().UtcNow());
        clock_ = e.OnPhase(engine::FramePhase::Tick, [this] { shared_.SetTime(engine_.WallClock().UtcNow()); });
    }
    std::unique_ptr<IBackend> Connect(const std::string& device) override {
        // The sign-in is kept under the device's own folder, so a later connection with the same
        // device name finds the same file, and a test can plant one there beforehand.
        return std::make_unique<adapters::NetworkBackendClient>(engine_, http_, shared_.Url(),
                                                                folder_ / device / "backend" / "auth.json", kDb);
    }
    engine::Task<void> Seed(const std::string& database, adapters::WriteBatch batch) override {
        // The write runs to its end inside this call, which is why the lambda may capture by
        // reference and the returned task is already complete.
        shared_.Backend().AsBackend([&](adapters::BackendAdmin& admin) { admin.Commit(database, batch); }, false);
        return engine::CompletedTask();
    }
    engine::Task<void> CheckLeagueWeek(const std::string&) override {
        // A test may have moved the wall clock without stepping a frame since. Copying the time
        // here keeps the reset from running on the time of the last Tick. The database argument is
        // ignored because shared_ was built on kDb.
        shared_.SetTime(engine_.WallClock().UtcNow());
        shared_.Backend().RunWeeklyReset();
        return engine::CompletedTask();
    }

private:
    engine::Engine& engine_;
    std::filesystem::path folder_;
    testsupport::SharedBackend shared_;
    engine::HttpClient http_;
    // Declared last so that it is destroyed first: its callback uses shared_ and must not outlive
    // it.
    engine::Subscription clock_;
};

struct Implementation {
    std::string name;
    // May return null when the implementation cannot run on this machine; the fixture then skips
    // the test.
    std::function<std::unique_ptr<ContractBackend>(engine::Engine&, const std::filesystem::path&)> make;
};

class BackendContractThreaded : public ::testing::TestWithParam<Implementation> {
protected:
    // Uses e_ and folder_, which are declared before backend_ and so already exist here. A null
    // result is left in place for SetUp to turn into a skip.
    BackendContractThreaded() : backend_(GetParam().make(e_, folder_.Path())) {}
    void SetUp() override {
        if (!backend_)
            GTEST_SKIP() << "no PostgreSQL cluster: " << testsupport::PostgresCluster::Why();
    }
    ~BackendContractThreaded() override {
        // Clients go before the backend they are connected to. The engine and the folder are
        // declared earlier than both and outlive them.
        clients_.clear();
        backend_.reset();
    }

    IBackend& Client(const std::string& device) {
        // Looking up a new device makes an empty slot, which is then filled by connecting. The map
        // holds pointers, so a returned reference stays valid while other devices are added, until
        // this device is erased.
        auto& client = clients_[device];
        if (!client)
            client = backend_->Connect(device);
        return *client;
    }
    // A client whose device has signed in.
    IBackend& SignedIn(const std::string& device) {
        IBackend& client = Client(device);
        // Signs in on each call, even for a device that already has a user. Tests can repeat it
        // freely because a second sign-in answers the same user.
        Await(client.Auth().SignInAnonymously());
        return client;
    }
    // The device must have a current user, since the optional is read without a check.
    std::string UserOf(const std::string& device) { return Client(device).Auth().CurrentUser()->userId; }

    template <typename T>
    T Await(engine::Task<T> task) {
        // Steps frames until the task is done, as nothing advances the engine otherwise. Result
        // throws when the call failed, so an unexpected failure ends the test here with the
        // backend's message; use FailureOf where a failure is expected.
        EXPECT_TRUE(testsupport::StepUntilDone(driver_, task)) << "the call never answered";
        if constexpr (std::is_void_v<T>)
            task.Result();
        else
            return task.Result();
    }
    // The failure's message, or "" when the call succeeded.
    template <typename T>
    std::string FailureOf(engine::Task<T> task) {
        EXPECT_TRUE(testsupport::StepUntilDone(driver_, task));
        try {
            task.Result();
        } catch (const std::exception& e) {
            return e.what();
        }
        return "";
    }
    void Seed(adapters::WriteBatch batch) { Await(backend_->Seed(kDb, std::move(batch))); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            driver_.StepFrame();
    }

    engine::Engine e_;
    // Holds a reference to e_, so it has to stay below it.
    engine::VirtualClockDriver driver_{e_};
    testsupport::TempFolder folder_;
    std::unique_ptr<ContractBackend> backend_;
    std::map<std::string, std::unique_ptr<IBackend>> clients_;
};

TEST_P(BackendContractThreaded, SignInMakesOneUserPerDeviceAndTheNextConnectionFindsIt) {
    IBackend& a = Client("a");
    const adapters::BackendUser first = Await(a.Auth().SignInAnonymously());
    EXPECT_FALSE(first.userId.empty());
    EXPECT_TRUE(first.isAnonymous);
    // A second sign-in, as after a time-out, answers the same user.
    EXPECT_EQ(Await(a.Auth().SignInAnonymously()), first);
    EXPECT_NE(Await(Client("b").Auth().SignInAnonymously()).userId, first.userId);

    // Erasing destroys the client, so the next lookup connects afresh, as after a restart of the
    // app. The user must then be known without another sign-in.
    clients_.erase("a");
    IBackend& again = Client("a");
    int calls = 0;
    adapters::ListenerRegistration listening = again.Auth().AddStateListener([&] { ++calls; });
    EXPECT_EQ(calls, 0) << "the first call comes from the main thread's queue";
    driver_.RunUntil([&] { return calls > 0; }, 5);
    EXPECT_EQ(calls, 1);
    ASSERT_TRUE(again.Auth().CurrentUser());
    EXPECT_EQ(again.Auth().CurrentUser()->userId, first.userId);
}

// A replaced database no longer knows the token a device kept: the refusal drops it, so the next
// sign-in makes a new user instead of every call failing for good.
TEST_P(BackendContractThreaded, AKeptSignInTheBackendRefusesMakesWayForANewOne) {
    if (GetParam().name != "Network")
        GTEST_SKIP() << "only the network backend keeps a token";
    const std::filesystem::path kept = folder_.Path() / "ghost" / "backend" / "auth.json";
    std::filesystem::create_directories(kept.parent_path());
    // Written before the client connects, which is when the kept sign-in is picked up: the user
    // "ghost" is current before any call has reached the server. The token has a plausible form,
    // but this server never issued it.
    std::ofstream(kept) << R"({"uid":"ghost","token":")" << std::string(64, 'a') << R"("})";
    IBackend& client = Client("ghost");
    ASSERT_TRUE(client.Auth().CurrentUser());
    // The client learns of the refusal only from a call that needs the sign-in, so this read has
    // to come before the checks that the user is gone.
    EXPECT_NE(FailureOf(client.Database(kDb).Get("users/ghost", ReadSource::Default)), "");
    EXPECT_FALSE(client.Auth().CurrentUser()) << "the refused sign-in is dropped";
    EXPECT_TRUE(std::filesystem::exists(kept.string() + ".refused")) << "and kept aside";

    Await(client.Auth().SignInAnonymously());
    ASSERT_TRUE(client.Auth().CurrentUser());
    EXPECT_NE(UserOf("ghost"), "ghost");
    EXPECT_EQ(FailureOf(client.Database(kDb).Get("users/" + UserOf("ghost"), ReadSource::Default)), "");
}

TEST_P(BackendContractThreaded, TheStateListenerIsToldOfTheFirstSignIn) {
    IBackend& a = Client("a");
    std::vector<bool> seen;
    adapters::ListenerRegistration listening =
        a.Auth().AddStateListener([&] { seen.push_back(a.Auth().CurrentUser().has_value()); });
    // Waits for the first call before signing in. Otherwise that call could already see the user,
    // and the expected false would never be recorded.
    driver_.RunUntil([&] { return !seen.empty(); }, 5);
    Await(a.Auth().SignInAnonymously());
    // Two more frames let the sign-in's notification arrive, and would also reveal a surplus one.
    Frames(2);
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
}

TEST_P(BackendContractThreaded, ReadsFromTheStoreFillTheCacheWhichKeepsWhatItLastSaw) {
    IBackend& a = SignedIn("a");
    IBackend& b = SignedIn("b");
    IDocumentDatabase& db = a.Database(kDb);
    EXPECT_NE(FailureOf(db.Get("config/serverTime", ReadSource::Cache)), "") << "nothing seen yet";

    // Reading a missing document from the store is an answer, not a failure, and the cache
    // remembers it: the same cache read that failed above now succeeds with exists false.
    const DocumentSnapshot missing = Await(db.Get("config/serverTime"));
    EXPECT_FALSE(missing.exists);
    EXPECT_EQ(missing.id, "serverTime");
    EXPECT_FALSE(Await(db.Get("config/serverTime", ReadSource::Cache)).exists);

    Await(b.Database(kDb).Set("config/serverTime", Json{{"time", adapters::ServerTimestamp()}}));
    EXPECT_FALSE(Await(db.Get("config/serverTime", ReadSource::Cache)).exists) << "the cache is this client's";
    // Only this read from the store brings b's write into a's cache. The version is 1 because b's
    // Set was the first write to the document.
    const DocumentSnapshot read = Await(db.Get("config/serverTime"));
    EXPECT_TRUE(read.exists);
    EXPECT_EQ(read.version, 1);
    EXPECT_TRUE(Await(db.Get("config/serverTime", ReadSource::Cache)).exists);
}

TEST_P(BackendContractThreaded, MergeKeepsOtherFieldsSetReplacesUpdateNeedsTheDocument) {
    IBackend& a = SignedIn("a");
    const std::string id = UserOf("a");
    IDocumentDatabase& db = a.Database(kDb);
    const std::string path = "users/" + id;
    EXPECT_NE(FailureOf(db.Update(path, Json{{"name", "Zog"}})), "");

    Await(db.Set(path, Json{{"id", id}, {"name", "Zog"}, {"iconNum", 3}}));
    // The fourth state of the document is reached step by step: this merge changes the name but
    // keeps iconNum 3, the update then changes only iconNum to 5, and the last Set, without merge,
    // drops iconNum altogether.
    Await(db.Set(path, Json{{"id", id}, {"name", "Grub"}}, true));
    EXPECT_EQ(Await(db.Get(path)).data, (Json{{"id", id}, {"name", "Grub"}, {"iconNum", 3}}));
    Await(db.Update(path, Json{{"iconNum", 5}}));
    EXPECT_EQ(Await(db.Get(path)).data, (Json{{"id", id}, {"name", "Grub"}, {"iconNum", 5}}));
    Await(db.Set(path, Json{{"id", id}, {"name", "Snag"}}));
    const DocumentSnapshot replaced = Await(db.Get(path));
    EXPECT_EQ(replaced.data, (Json{{"id", id}, {"name", "Snag"}}));
    // Each successful write adds one: Set, merge, Update and Set make 4. The Update refused at the
    // start left no version behind.
    EXPECT_EQ(replaced.version, 4);
}

TEST_P(BackendContractThreaded, AQueryFiltersOrdersByOneFieldDescendingAndStopsAtTheLimit) {
    adapters::WriteBatch seed;
    seed.Set("leaderboard/u1", Json{{"division", 1}, {"leagueIndex", 0}, {"score", 10}})
        .Set("leaderboard/u2", Json{{"division", 1}, {"leagueIndex", 0}, {"score", 30.5}})
        .Set("leaderboard/u3", Json{{"division", 2}, {"leagueIndex", 0}, {"score", 99}})
        .Set("leaderboard/u4", Json{{"division", 1}, {"leagueIndex", 0}, {"score", 20}})
        .Set("leaderboard/u5", Json{{"division", 1}, {"leagueIndex", 1}, {"score", 50}})
        .Set("leaderboard/u6", Json{{"division", 1}, {"leagueIndex", 0}})
        .Set("leaderboard/u7", Json{{"division", 1}, {"leagueIndex", 0}, {"score", 20}});
    Seed(std::move(seed));
    IDocumentDatabase& db = SignedIn("a").Database(kDb);
    // The two filters drop u3 (division 2) and u5 (league 1), and u6 has no score to order by.
    // That leaves u2 with 30.5, u4 and u7 with 20 and u1 with 10; the limit of 3 cuts off u1.
    adapters::DocumentQuery query{"leaderboard", {{"division", 1}, {"leagueIndex", 0}}, "score", 3};
    std::vector<std::string> ids;
    for (const DocumentSnapshot& s : Await(db.RunQuery(query)))
        ids.push_back(s.id);
    EXPECT_EQ(ids, (std::vector<std::string>{"u2", "u4", "u7"})) << "no score, no place; ties by id";
    // A limit of 0 means no limit, so u1 comes back as the fourth result, while u6 stays out.
    query.limit = 0;
    EXPECT_EQ(Await(db.RunQuery(query)).size(), 4u);
}

TEST_P(BackendContractThreaded, ListenersGetAFirstSnapshotAndOthersChangesButNotTheirOwnWrites) {
    IBackend& a = SignedIn("a");
    IBackend& b = SignedIn("b");
    std::vector<DocumentSnapshot> seen;
    adapters::ListenerRegistration listening =
        a.Database(kDb).Listen("config/serverTime", [&](const DocumentSnapshot& s) { seen.push_back(s); });
    // The first snapshot comes even though the document does not exist yet, and has to be in
    // before the write below, so that the count of 1 afterwards speaks only of that write.
    driver_.RunUntil([&] { return !seen.empty(); }, 5);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_FALSE(seen[0].exists);

    const Json time{{"time", adapters::ServerTimestamp()}};
    Await(a.Database(kDb).Set("config/serverTime", time));
    // The absence of a call cannot be waited for, so a few frames are stepped to give an unwanted
    // one time to show up.
    Frames(3);
    EXPECT_EQ(seen.size(), 1u) << "its own write";
    Await(b.Database(kDb).Set("config/serverTime", time));
    driver_.RunUntil([&] { return seen.size() > 1; }, 5);
    ASSERT_EQ(seen.size(), 2u);
    // a's own write was version 1 and b's is version 2: the listener skips the first but still
    // reports the true version.
    EXPECT_EQ(seen[1].version, 2);

    listening.Stop();
    Await(b.Database(kDb).Set("config/serverTime", time));
    Frames(3);
    EXPECT_EQ(seen.size(), 2u);
}

TEST_P(BackendContractThreaded, TheStoreResolvesServerTimestampsWithTheTimeOfTheWrite) {
    // The clock stands still at 1.5 seconds past midnight, so the stored time can be compared
    // exactly: one whole second after the day's start and 500,000,000 nanoseconds.
    e_.SetWallClock(std::make_unique<engine::ManualWallClock>(
        engine::WallTime(std::chrono::sys_days(std::chrono::year(2026) / 12 / 30)) + std::chrono::milliseconds(1500)));
    IDocumentDatabase& db = SignedIn("a").Database(kDb);
    Await(db.Set("config/serverTime", Json{{"time", adapters::ServerTimestamp()}}, true));
    // Read from the cache on purpose: after its own write the client must hold the time the store
    // resolved, not the placeholder it sent.
    const DocumentSnapshot cached = Await(db.Get("config/serverTime", ReadSource::Cache));
    const auto time = adapters::ReadTimestamp(cached.data.at("time"));
    ASSERT_TRUE(time);
    const int64_t expected =
        std::chrono::sys_seconds(std::chrono::sys_days(std::chrono::year(2026) / 12 / 30)).time_since_epoch().count() + 1;
    EXPECT_EQ(*time, (adapters::Timestamp{expected, 500'000'000}));
}

TEST_P(BackendContractThreaded, ABatchIsStoredWholeOrNotAtAllAndAVersionCanBeRequired) {
    IBackend& a = SignedIn("a");
    const std::string own = "users/" + UserOf("a");
    IDocumentDatabase& db = a.Database(kDb);
    adapters::WriteBatch refused;
    // The profile write alone would be allowed; the score given as text is what gets refused. The
    // profile must then be missing too, which shows that nothing of the batch was kept.
    refused.Set(own, Json{{"id", UserOf("a")}, {"name", "Zog"}}).Set("leaderboard/" + UserOf("a"), Json{{"score", "1"}});
    EXPECT_NE(FailureOf(db.Commit(refused)).find("permission denied"), std::string::npos);
    EXPECT_FALSE(Await(db.Get(own)).exists);

    adapters::WriteBatch both;
    // The last argument is the version the document must have, and 0 stands for one that does not
    // exist yet. After this commit the profile is at version 1, so the next Set asking for 0 is
    // refused and the one asking for 1 goes through.
    both.Set(own, Json{{"id", UserOf("a")}, {"name", "Zog"}}, false, 0)
        .Set("config/serverTime", Json{{"time", adapters::ServerTimestamp()}});
    Await(db.Commit(both));
    EXPECT_EQ(Await(db.Get(own)).version, 1);
    EXPECT_NE(FailureOf(db.Set(own, Json{{"id", UserOf("a")}, {"name", "Grub"}}, false, 0)).find("version"),
              std::string::npos);
    Await(db.Set(own, Json{{"id", UserOf("a")}, {"name", "Grub"}}, false, 1));
    EXPECT_EQ(Await(db.Get(own)).data.at("name"), "Grub");
}

// Who may read and write what, for a signed-in player "a" and for a client nobody signed in on.
TEST_P(BackendContractThreaded, TheAccessTable) {
    IBackend& a = SignedIn("a");
    IBackend& b = SignedIn("b");
    IBackend& nobody = Client("nobody");
    const std::string me = UserOf("a");
    const std::string other = UserOf("b");
    // Item lists need exactly this shape to pass below: three entries, where an entry may be an
    // empty object. The row with two entries is refused.
    const Json items = Json::array({{{"index", 1}, {"level", 2}, {"rarity", 0}}, Json::object(), Json::object()});
    const Json profile{{"id", me}, {"name", "Zog"}, {"iconNum", 1}, {"itemsData", items}, {"metaItemsData", items}};
    // Changes or adds one field of an otherwise valid profile, so a refusal can only be due to
    // that field.
    auto with = [&](const char* field, Json value) {
        Json p = profile;
        p[field] = std::move(value);
        return p;
    };
    auto tasks = [](size_t n) {
        return Json(std::vector<Json>(n, Json{{"day", 0}, {"index", 0}, {"value", 0}, {"state", 0}}));
    };
    struct Write {
        const char* what;
        IBackend* client;
        std::string path;
        Json data;
        bool allowed;
    };
    // Name length counts UTF-16 units, not bytes or characters. The four-byte character at the end
    // takes two units, so 30 letters plus it make 32, the longest name allowed, and 31 letters
    // plus it make 33.
    const std::vector<Write> writes = {
        {"own profile", &a, "users/" + me, profile, true},
        {"a name of 32 units", &a, "users/" + me, with("name", std::string(30, 'x') + "\xF0\x9F\x94\xA5"), true},
        {"a name of 33 units", &a, "users/" + me, with("name", std::string(31, 'x') + "\xF0\x9F\x94\xA5"), false},
        {"another id inside", &a, "users/" + me, with("id", other), false},
        {"another player's profile", &a, "users/" + other, with("id", other), false},
        {"two item entries", &a, "users/" + me, with("itemsData", Json::array({Json::object(), Json::object()})), false},
        {"an item level as text", &a, "users/" + me,
         with("metaItemsData", Json::array({{{"level", "2"}}, Json::object(), Json::object()})), false},
        {"an unknown field", &a, "users/" + me, with("admin", true), false},
        {"the server time", &a, "config/serverTime", Json{{"time", adapters::ServerTimestamp()}}, true},
        {"a time of the client's own", &a, "config/serverTime",
         Json{{"time", adapters::TimestampValue({1, 0})}}, false},
        {"another config document", &a, "config/balance", Json{{"time", adapters::ServerTimestamp()}}, false},
        {"own league record", &a, "leaderboard/" + me,
         Json{{"score", 12.5}, {"leagueIndex", 1}, {"division", 2}, {"claimRankReward", false},
              {"tasksInfo", Json::array({{{"day", 0}, {"index", 1}, {"value", 3}, {"state", 1}}})},
              {"updatedAt", Json::object()}},
         true},
        {"another player's league record", &a, "leaderboard/" + other, Json{{"score", 1}}, false},
        {"a negative score", &a, "leaderboard/" + me, Json{{"score", -1}}, false},
        {"a score as text", &a, "leaderboard/" + me, Json{{"score", "1"}}, false},
        {"a division as a fraction", &a, "leaderboard/" + me, Json{{"division", 1.5}}, false},
        {"140 tasks", &a, "leaderboard/" + me, Json{{"tasksInfo", tasks(140)}}, true},
        {"141 tasks", &a, "leaderboard/" + me, Json{{"tasksInfo", tasks(141)}}, false},
        {"a task of day 7", &a, "leaderboard/" + me,
         Json{{"tasksInfo", Json::array({{{"day", 7}, {"index", 0}, {"value", 0}, {"state", 0}}})}}, false},
        {"a bot mark", &a, "leaderboard/" + me, Json{{"bot", true}}, false},
        {"another collection", &a, "secrets/" + me, Json{{"x", 1}}, false},
        {"a path without an id", &a, "users", profile, false},
        {"a path with a folder", &a, "users/" + me + "/x", profile, false},
        {"not signed in", &nobody, "config/serverTime", Json{{"time", adapters::ServerTimestamp()}}, false},
    };
    for (const Write& w : writes) {
        // An allowed row expects no message and a refused row expects one. The rows run in order
        // on the same database, and each Set replaces the whole document, so a row does not build
        // on the fields of the one before.
        const std::string failure = FailureOf(w.client->Database(kDb).Set(w.path, w.data));
        EXPECT_EQ(failure.empty(), w.allowed) << w.what << ": " << failure;
    }
    struct Read {
        const char* what;
        IBackend* client;
        std::string path;
        bool allowed;
    };
    // b's profile and league record were never stored, since the writes to them above are refused.
    // Reading them still counts as allowed, because a missing document is a normal answer.
    const std::vector<Read> reads = {
        {"another player's profile", &a, "users/" + other, true},
        {"a league record", &a, "leaderboard/" + other, true},
        {"config", &a, "config/serverTime", true},
        {"another collection", &a, "secrets/x", false},
        {"not signed in", &nobody, "users/" + me, false},
    };
    for (const Read& r : reads)
        EXPECT_EQ(FailureOf(r.client->Database(kDb).Get(r.path)).empty(), r.allowed) << r.what;
    // Queries are held to the same rule as single reads: a signed-in player cannot list a
    // collection that is not open to players.
    EXPECT_NE(FailureOf(b.Database(kDb).RunQuery({"secrets", {}, "", 0})), "");
}

// A player's own league document: the backend's time on every write whatever the client sends, and
// a write that names the version it read is refused once someone else has written since.
TEST_P(BackendContractThreaded, ALeagueDocumentTakesTheBackendsTimeAndItsVersionCanBeRequired) {
    const engine::WallTime monday{std::chrono::sys_days(std::chrono::year(2026) / 12 / 28)};
    e_.SetWallClock(std::make_unique<engine::ManualWallClock>(monday));
    IBackend& a = SignedIn("a");
    const std::string own = "leaderboard/" + UserOf("a");
    IDocumentDatabase& db = a.Database(kDb);
    // Sends a time of one second after the epoch, which the backend must replace with its own, and
    // requires version 0, so this write creates the document.
    Await(db.Set(own, Json{{"score", 5}, {"updatedAt", adapters::TimestampValue({1, 0})}}, true, 0));
    const DocumentSnapshot first = Await(db.Get(own));
    const int64_t mondaySeconds = std::chrono::sys_seconds(std::chrono::sys_days(std::chrono::year(2026) / 12 / 28))
                                      .time_since_epoch()
                                      .count();
    EXPECT_EQ(adapters::ReadTimestamp(first.data.at("updatedAt")), (adapters::Timestamp{mondaySeconds, 0}));

    // Plays the part of someone else writing in between. It moves the document from version 1 to
    // 2, so the player's write that still names version 1 is refused and the score stays 0 instead
    // of becoming 9.
    adapters::WriteBatch reset;
    reset.Set(own, Json{{"score", 0}}, true);
    Seed(std::move(reset));
    const std::string refused = FailureOf(db.Set(own, Json{{"score", 9}}, true, first.version));
    EXPECT_NE(refused.find("version"), std::string::npos) << refused;
    EXPECT_EQ(Await(db.Get(own)).data.at("score"), 0);
}

// "getNewUserDivision": the lowest division of the league with room, the same answer again.
TEST_P(BackendContractThreaded, ANewPlayerGetsTheLowestDivisionWithRoomAndTheSameAnswerAgain) {
    adapters::WriteBatch full;
    // Fifty records fill division 1 of league 1, so the next player of that league has to be sent
    // to division 2.
    for (int i = 0; i < 50; ++i)
        full.Set("leaderboard/silver" + std::to_string(i), Json{{"leagueIndex", 1}, {"division", 1}, {"score", i}});
    Seed(std::move(full));
    auto call = [&](const std::string& device, Json data) {
        // A rejected request comes back as a reply with an "error" field, not as a failed task, so
        // Await does not throw for the bad requests below.
        return Await(SignedIn(device).Functions().Call("getNewUserDivision", data));
    };
    // The order of the rows matters: the second repeats a's request to show that the answer is
    // stable. Leagues run from 0 to 3, so 4 and -1 are the nearest values outside.
    const struct {
        const char* what;
        const char* device;
        Json request;
        Json reply;  // null: an error
    } cases[] = {
        {"an empty league starts at division 1", "a", Json{{"leagueIndex", 0}}, Json{{"divisionId", 1}}},
        {"the same player again", "a", Json{{"leagueIndex", 0}}, Json{{"divisionId", 1}}},
        {"a full first division", "b", Json{{"leagueIndex", 1}}, Json{{"divisionId", 2}}},
        {"league 4", "c", Json{{"leagueIndex", 4}}, nullptr},
        {"league -1", "c", Json{{"leagueIndex", -1}}, nullptr},
        {"a league as text", "c", Json{{"leagueIndex", "0"}}, nullptr},
        {"no league", "c", Json::object(), nullptr},
    };
    for (const auto& c : cases) {
        const Json reply = call(c.device, c.request);
        if (c.reply.is_null())
            EXPECT_TRUE(reply.contains("error")) << c.what << ": " << reply.dump();
        else
            EXPECT_EQ(reply, c.reply) << c.what;
    }
    adapters::WriteBatch more;
    // Player a was given division 1 of this league but has stored no league record in this test.
    // That place counts all the same: 49 records and a's make 50, and d gets division 2.
    for (int i = 0; i < 49; ++i)
        more.Set("leaderboard/bronze" + std::to_string(i), Json{{"leagueIndex", 0}, {"division", 1}, {"score", i}});
    Seed(std::move(more));
    EXPECT_EQ(call("d", Json{{"leagueIndex", 0}}), (Json{{"divisionId", 2}})) << "49 documents and a's answer fill it";
}

// The weekly reset on the backend's clock: nothing at the first open, once at the next Monday
// 00:00 UTC, once for a missed week, never twice in a week.
TEST_P(BackendContractThreaded, TheWeeklyResetMovesPlacesAndClearsTheWeekOnceAWeek) {
    auto clock = std::make_unique<engine::ManualWallClock>(
        engine::WallTime(std::chrono::sys_days(std::chrono::year(2026) / 12 / 30)) + std::chrono::hours(10));
    // The engine takes ownership of the clock, so this reference is kept to move the time later.
    // It is valid as long as the engine holds that clock.
    engine::ManualWallClock& wall = *clock;
    e_.SetWallClock(std::move(clock));
    // The first check only notes the current week, here a Wednesday. It has to run before the time
    // moves on, or the Monday below would be taken for the league's first week.
    Await(backend_->CheckLeagueWeek(kDb));
    // 45 Silver players, scores 450 down to 10 (ids s00 ... s44), with s05 and s06 tied; a Diamond
    // leader, a Bronze player without score and a Bronze bot.
    adapters::WriteBatch seed;
    for (int i = 0; i < 45; ++i) {
        const std::string id = (i < 10 ? "s0" : "s") + std::to_string(i);
        // Scores fall by 10 per player, and s06 gets 400 instead of 390 to tie with s05. The tie
        // goes by id, so s05 ranks 6 and s06 ranks 7.
        const int score = i == 6 ? 400 : 450 - 10 * i;
        seed.Set("leaderboard/" + id,
                 Json{{"leagueIndex", 1}, {"division", 1}, {"score", score}, {"scoreRewardState", 2},
                      {"tasksInfo", Json::array({{{"day", 0}, {"index", 0}, {"value", 1}, {"state", 0}}})}});
    }
    seed.Set("leaderboard/diamond", Json{{"leagueIndex", 3}, {"division", 1}, {"score", 900}});
    seed.Set("leaderboard/idle", Json{{"leagueIndex", 0}, {"division", 1}, {"score", 0}});
    seed.Set("leaderboard/bot", Json{{"leagueIndex", 0}, {"division", 1}, {"score", 5}, {"bot", true}});
    Seed(std::move(seed));
    IDocumentDatabase& db = SignedIn("a").Database(kDb);
    auto doc = [&](const std::string& id) { return Await(db.Get("leaderboard/" + id)).data; };

    Await(backend_->CheckLeagueWeek(kDb));
    EXPECT_EQ(doc("s00").at("score"), 450) << "the week the league began is not reset";

    // Monday, thirty seconds past midnight UTC: the first check in a new week, so this one does
    // reset.
    wall.Set(engine::WallTime(std::chrono::sys_days(std::chrono::year(2027) / 1 / 4)) + std::chrono::seconds(30));
    Await(backend_->CheckLeagueWeek(kDb));
    // The rows sit on the edges of the moves. Rank 10 goes up and rank 11 stays; of the 45 Silver
    // players, rank 40 stays and rank 41 goes down. The Diamond leader has no higher league to go
    // to. The idle player ranks second behind the bot's 5 points and goes up even with a score of
    // 0.
    const struct {
        const char* id;
        int prevRank;
        int league;
    } places[] = {{"s00", 1, 2},  {"s05", 6, 2},  {"s06", 7, 2},  {"s09", 10, 2}, {"s10", 11, 1},
                  {"s39", 40, 1}, {"s40", 41, 0}, {"s44", 45, 0}, {"diamond", 1, 3}, {"idle", 2, 1}};
    for (const auto& p : places) {
        SCOPED_TRACE(p.id);
        const Json d = doc(p.id);
        EXPECT_EQ(d.at("prevRank"), p.prevRank);
        EXPECT_EQ(d.at("leagueIndex"), p.league);
        EXPECT_EQ(d.at("score"), 0);
        EXPECT_EQ(d.at("tasksInfo"), Json::array());
        EXPECT_EQ(d.at("scoreRewardState"), 0);
        // Which division a player lands in is left open; it only has to be a valid one, counted
        // from 1.
        EXPECT_GE(d.at("division").get<int>(), 1);
    }
    EXPECT_EQ(doc("s00").at("prevLeagueIndex"), 1);
    EXPECT_EQ(doc("s00").at("claimRankReward"), true);
    EXPECT_EQ(doc("idle").at("claimRankReward"), false) << "no score, no place reward";
    // Bots are not set back to 0 like players but start the new week with a score from 1000 to
    // 8000.
    const double botScore = doc("bot").at("score").get<double>();
    EXPECT_TRUE(botScore >= 1000 && botScore <= 8000) << botScore;

    adapters::WriteBatch played;
    // A score of 77 marks the running week: it survives as long as no reset happens. It also puts
    // s00, in league 2 since the first reset, ahead of the others there, who are at 0.
    played.Set("leaderboard/s00", Json{{"score", 77}}, true);
    Seed(std::move(played));
    // Sunday 23:00, the last hour of the same week, so the check must leave the score alone.
    wall.Set(engine::WallTime(std::chrono::sys_days(std::chrono::year(2027) / 1 / 10)) + std::chrono::hours(23));
    Await(backend_->CheckLeagueWeek(kDb));
    EXPECT_EQ(doc("s00").at("score"), 77) << "one reset a week";

    // Two weeks later: one reset for the missed week.
    wall.Set(engine::WallTime(std::chrono::sys_days(std::chrono::year(2027) / 1 / 25)));
    Await(backend_->CheckLeagueWeek(kDb));
    EXPECT_EQ(doc("s00").at("score"), 0);
    EXPECT_EQ(doc("s00").at("leagueIndex"), 3) << "Gold's leader goes up once";
}

// The names become part of the test names, so they must be unique and made of letters and digits.
// "Network" is also compared in the test of the kept token, which has to follow if it is renamed.
INSTANTIATE_TEST_SUITE_P(All, BackendContractThreaded,
                         ::testing::Values(Implementation{"Embedded",
                                                          [](engine::Engine& e, const std::filesystem::path& folder)
                                                              -> std::unique_ptr<ContractBackend> {
                                                              return std::make_unique<EmbeddedContractBackend>(e, folder);
                                                          }},
                                           Implementation{"Network",
                                                          [](engine::Engine& e, const std::filesystem::path& folder)
                                                              -> std::unique_ptr<ContractBackend> {
                                                              // Without a PostgreSQL cluster the network tests are
                                                              // skipped instead of failing, and the embedded ones
                                                              // still run.
                                                              if (!testsupport::PostgresCluster::Shared())
                                                                  return nullptr;
                                                              return std::make_unique<NetworkContractBackend>(e, folder);
                                                          }}),
                         [](const ::testing::TestParamInfo<Implementation>& p) { return p.param.name; });

}  // namespace
