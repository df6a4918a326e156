/*
 * Runs the online start-up and the functions service against fakes on a virtual clock. Each row of
 * the start-up table gets a new Startup, and its drive function plays the outside world: it sets
 * up the fakes, starts the manager, lets time pass and answers the sign-ins. The loop then
 * compares the manager's state, the number of sign-ins, the log and the first upload with the row.
 * The reply table needs no time to pass, since its fake answers during the call.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Console.h"
#include "engine/crypto/RandomBytes.h"
#include "engine/resources/ResourceStore.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/VirtualClockDriver.h"
#include "infrastructure/content/GameContent.h"
#include "infrastructure/save/SaveLoadService.h"
#include "online/OnlineFakes.h"
#include "online/firebase/FirebaseServicesManager.h"
#include "support/LogCapture.h"

namespace {

using game::BackendState;

// Members are destroyed from the bottom up. The manager is declared below the SDK, backend, engine
// and resources it is built from, so it goes before them, and the subscription goes before the
// manager.
struct Startup {
    Startup() {
        // The save storage is shared by the whole process, so it is cleared here and again in the
        // destructor; otherwise one row's save would be there for the next.
        game::SaveLoadService::ResetStorage();
        game::RegisterGameContent(content);
    }
    ~Startup() { game::SaveLoadService::ResetStorage(); }

    void Start() {
        manager = std::make_unique<game::FirebaseServicesManager>(sdk, backend, e, resources, randomBytes);
        // Subscribing comes before Initialize, so an upload that ends during that call is counted
        // too.
        synced = manager->DataSynced().Subscribe([this] { ++dataSynced; });
        manager->Initialize();
    }
    void Run(double seconds) { driver.RunFor(seconds); }

    engine::Engine e;
    engine::VirtualClockDriver driver{e};
    engine::ContentRegistry content;
    engine::ResourceStore resources{engine::ResourceStore::DefaultRoot(), content};
    engine::SeededRandomBytes randomBytes;
    onlinetest::FakeSdk sdk;
    onlinetest::FakeBackend backend;
    testsupport::LogCapture log;
    std::unique_ptr<game::FirebaseServicesManager> manager;
    engine::Subscription synced;
    int dataSynced = 0;
};

// One row: what happens to the start-up and what it must leave behind. The log must contain each
// text in lines and none in absent; signIns counts the requests that reached the fake, answered or
// not.
struct StartupCase {
    const char* name;
    std::function<void(Startup&)> drive;
    BackendState state;
    size_t signIns;
    std::vector<std::string> lines;
    std::vector<std::string> absent;
};

TEST(FirebaseStartup, TheStartUpTable) {
    const std::vector<StartupCase> cases = {
        {"a first start signs in once and goes on with the new user",
         [](Startup& s) {
             s.Start();
             s.Run(1);
             s.backend.auth.SucceedSignIn("fresh");
             s.Run(1);
         },
         BackendState::Ready,
         1,
         {"FirebaseAuth: No user found, signing in anonymously...", "FirebaseAuth: Waiting for authentication...",
          "FirebaseAuth: Anonymous sign-in successful: fresh", "FirebaseAuth: Initialized successfully. UserId: fresh",
          "FirebaseServicesManager: Initialization completed successfully"},
         // The notification and the sign-in both report the user: neither is taken for a failure.
         {"sign-in failed", "Initialize failed"}},
        {"a stored user found before the wait",
         [](Startup& s) {
             s.backend.auth.current = adapters::BackendUser{"kept", true};
             s.Start();
             s.Run(1);
         },
         BackendState::Ready,
         0,
         {"FirebaseAuth: User already authenticated: kept", "FirebaseAuth: Already authenticated"},
         {"Waiting for authentication"}},
        {"a stored user announced after the wait began",
         [](Startup& s) {
             s.backend.auth.current = adapters::BackendUser{"kept", true};
             // Deferring the first call keeps the stored user from being reported until Notify, 2
             // s into the wait. The row's count of 0 shows that no anonymous sign-in is asked for
             // meanwhile.
             s.backend.auth.deferFirstCall = true;
             s.Start();
             s.Run(2);
             s.backend.auth.Notify();
             s.Run(1);
         },
         BackendState::Ready,
         0,
         {"FirebaseAuth: Waiting for authentication...", "FirebaseAuth: User already authenticated: kept"},
         {"Authentication timeout"}},
        {"a sign-in slower than 10 s is followed by one more, awaited",
         [](Startup& s) {
             s.Start();
             // Half a second past the 10 s limit: the first request has timed out and the second
             // is out, so the manager must still be starting.
             s.Run(10.5);
             ASSERT_EQ(s.backend.auth.signIns.size(), 2u);
             EXPECT_EQ(s.manager->State(), BackendState::Starting);
             s.backend.auth.SucceedSignIn("late");
             // The first request is answered too, after the second. Its late result must leave the
             // start-up Ready with the same user.
             s.backend.auth.signIns.front().TrySetResult(adapters::BackendUser{"late", true});
             s.Run(1);
         },
         BackendState::Ready,
         2,
         {"FirebaseAuth: Authentication timeout", "FirebaseAuth: Initialized successfully. UserId: late"},
         {}},
        {"a sign-in that fails at once leaves the run without a user",
         [](Startup& s) {
             s.Start();
             s.backend.auth.signIns.front().TrySetError("offline");
             // 12 s is longer than the 10 s wait, so a wait that went on after the failed sign-in
             // would show up as the timeout line listed in absent.
             s.Run(12);
             // An upload without a user must not be logged as failed, unlike in the next row,
             // where the SDK itself is unavailable.
             s.manager->SyncData();
             s.Run(1);
         },
         BackendState::WithoutUser,
         1,
         {"FirebaseAuth: Anonymous sign-in failed: offline", "FirebaseAuth: Initialized successfully. UserId: ",
          "FirebaseServicesManager: User not authenticated after initialization"},
         {"Authentication timeout", "SyncData failed"}},
        {"an SDK that is not available fails the start-up and every upload",
         [](Startup& s) {
             s.sdk.status = adapters::DependencyStatus::UnavailableMissing;
             s.Start();
             s.Run(1);
             s.manager->SyncData();
             s.Run(1);
         },
         BackendState::Failed,
         0,
         {"FirebaseAuth: Initialize failed: Could not resolve Firebase dependencies: UnavailableMissing",
          "FirebaseServicesManager: Initialization failed: Could not resolve Firebase dependencies: UnavailableMissing",
          "FirebaseServicesManager: SyncData failed: Could not resolve Firebase dependencies: UnavailableMissing"},
         {}},
    };
    for (const StartupCase& c : cases) {
        SCOPED_TRACE(c.name);
        Startup s;
        c.drive(s);
        EXPECT_EQ(s.manager->State(), c.state);
        EXPECT_EQ(s.backend.auth.signIns.size(), c.signIns);
        for (const std::string& line : c.lines)
            EXPECT_TRUE(s.log.Contains(line)) << line;
        for (const std::string& line : c.absent)
            EXPECT_FALSE(s.log.Contains(line)) << line;
        const bool ready = c.state == BackendState::Ready;
        EXPECT_EQ(s.manager->Initialization().IsSucceeded(), ready);
        // WithoutUser is the one state in the table that leaves the initialization task open: it
        // has neither succeeded nor failed. Failed ends the task with an error, so it is done but
        // not succeeded.
        EXPECT_EQ(s.manager->Initialization().IsDone(), c.state != BackendState::WithoutUser);
        // The first upload runs at the end of a start-up and only then.
        EXPECT_EQ(s.dataSynced > 0, ready);
        if (ready) {
            EXPECT_EQ(s.backend.opened, std::vector<std::string>{"quarry-nook-bright-tycoon"});
            EXPECT_TRUE(s.backend.database.documents.contains("config/serverTime"));
        }
    }
}

// A function's reply, as the functions service logs and passes it on.
TEST(FirebaseFunctions, TheReplyTable) {
    struct Reply {
        const char* name;
        std::function<engine::Task<engine::Json>()> answer;
        // True when the caller must get a faulted task, be it from a failed call or from an error
        // field in the reply.
        bool fails;
        std::vector<std::string> lines;
    };
    // Wraps a fixed reply. The inner lambda holds its own copy of j, because the parameter is gone
    // by the time the reply is asked for.
    auto value = [](engine::Json j) { return [j] { return engine::FromResult(j); }; };
    const std::vector<Reply> replies = {
        {"success", value({{"success", true}}), false, {"✅ f : completed successfully!"}},
        {"success false without error", value({{"success", false}}), false,
         {R"(✅ f : completed! Response: {"success":false})"}},
        {"an error", value({{"error", "boom"}}), true,
         {"❌ f Error: boom", "❌ f Exception: boom", "Full exception: boom"}},
        {"success wins over error", value({{"success", true}, {"error", "x"}}), false,
         {"✅ f : completed successfully!"}},
        {"a bare number", value(42), false, {"✅ f : completed! Response: 42"}},
        {"a bare text", value("fine"), false, {"✅ f : completed! Response: fine"}},
        {"no reply", value(nullptr), false, {"✅ f : completed with empty response"}},
        {"a failed call",
         [] { return engine::FromError<engine::Json>(std::make_exception_ptr(engine::TaskError("unreachable"))); },
         true,
         {"❌ f Exception: unreachable"}},
    };
    for (const Reply& r : replies) {
        SCOPED_TRACE(r.name);
        engine::Engine e;
        testsupport::LogCapture log;
        onlinetest::FakeFunctions functions;
        functions.answer = [&](std::string_view, const engine::Json&) { return r.answer(); };
        game::FirebaseFunctionsService service;
        service.Initialize(functions);
        const engine::Task<game::HttpsCallableResult> call = service.CallFunction("f", {{"leagueIndex", 0}});
        ASSERT_TRUE(call.IsDone());
        EXPECT_EQ(call.IsFaulted(), r.fails);
        for (const std::string& line : r.lines)
            EXPECT_TRUE(log.Contains(line)) << line;
        // This line tells that the call came back, whatever the reply holds. The reply with the
        // error boom therefore logs it and still faults, while the unreachable call does not log
        // it. The name is wrapped in std::string to compare text, not pointers.
        EXPECT_EQ(log.Contains("Function executed successfully!"), std::string(r.name) != "a failed call");
    }
}

}  // namespace
