/*
 * Times three paths of the league feature: reporting progress to the task hub, a new player's
 * first sync, and rebuilding the ranking tab. The hub and ranking runs use fake backends and a
 * signed-in user, while the sync run works against an embedded store seeded in a temporary folder.
 * Asynchronous setup is driven by a virtual clock, so services must be initialised and the clock
 * run before their results are used. Save storage, core levels and console echo are process-wide,
 * so the runs set them up at the start and put them back at the end.
 */
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "adapters/backend/EmbeddedBackendClient.h"
#include "engine/core/Console.h"
#include "engine/core/Random.h"
#include "engine/crypto/RandomBytes.h"
#include "engine/di/Container.h"
#include "engine/net/HttpClient.h"
#include "engine/resources/ResourceStore.h"
#include "engine/resources/TemplateInstantiator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/VirtualClockDriver.h"
#include "infrastructure/content/GameContent.h"
#include "infrastructure/save/SaveLoadService.h"
#include "infrastructure/shared/GameExtensions.h"
#include "level/wallet/WalletService.h"
#include "online/OnlineFakes.h"
#include "online/connectivity/InternetConnectionService.h"
#include "online/firebase/FirebaseAuthenticationService.h"
#include "online/firebase/FirebaseFunctionsService.h"
#include "online/firebase/FirebaseProfileService.h"
#include "online/firebase/FirebaseServicesManager.h"
#include "online/firebase/FirebaseTimeService.h"
#include "online/leaderboard/LeaderboardService.h"
#include "online/leaderboard/LeaderboardTaskEvents.h"
#include "online/leaderboard/LeaderboardTaskService.h"
#include "online/leaderboard/screens/LeaderboardPanel.h"
#include "online/leaderboard/screens/LeaderboardPlacePanel.h"
#include "online/profile/ProfileService.h"
#include "support/BackendHarness.h"

namespace {

// A folder of the benchmark's own, removed at the end.
struct BenchFolder {
    // The process id in the name keeps benchmark processes running at the same time out of each
    // other's folder.
    BenchFolder()
        : path(std::filesystem::temp_directory_path() / ("anvilworks-league-bench-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(path);
    }
    ~BenchFolder() {
        // With an error_code, remove_all reports failure instead of throwing, which would end the
        // program if it happened in this destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::filesystem::path path;
};

// One finished product reported to the hub with a week of stored tasks (target: at most 2 us).
void BM_LeagueHubRaise(benchmark::State& state) {
    // Log output would otherwise be written during the measured work.
    engine::Console::SetEcho(false);
    game::SaveLoadService::ResetStorage();
    game::GameExtensions::SetCoreLevels({"Story_Location_1", "Story_Location_2", "Battle_Location_1",
                                         "Battle_Location_2"});
    // Taken after ResetStorage, so that the reference is to the data the services will use. The
    // tasks added below go through it.
    game::GeneralData& general = *game::SaveLoadService::Storage().GeneralData;
    general.CurrentLocation = game::LocationType::Battle;
    general.CurrentLevel = game::LevelType::Location_2;
    engine::ContentRegistry content;
    game::RegisterGameContent(content);
    engine::ResourceStore resources(engine::ResourceStore::DefaultRoot(), content);
    engine::Engine e;
    engine::VirtualClockDriver driver(e);
    engine::SeededRandomBytes randomBytes;
    onlinetest::FakeSdk sdk;
    onlinetest::FakeBackend backend;
    // The fake needs its signed-in user before the services manager is initialised further down.
    backend.auth.current = adapters::BackendUser{"me", true};
    game::FirebaseServicesManager firebase(sdk, backend, e, resources, randomBytes);
    firebase.Initialize();
    // Initialisation goes on after the call returns. Half a second of virtual time lets it proceed
    // without really waiting.
    driver.RunFor(0.5);
    game::WalletService wallet;
    engine::HttpClient http(e);
    game::InternetConnectionService internet(http, game::ConnectivitySettings{});
    game::LeaderboardService league(firebase, nullptr, nullptr, nullptr, wallet, internet, e, nullptr, false);
    game::LeaderboardTaskService tasks(league, nullptr);
    // The task service is built on the league service, so the league is initialised first and
    // disposed last.
    league.Initialize();
    tasks.Initialize();
    // Seven days of three tasks give 21 stored entries, each starting at value 0 and in progress.
    for (int day = 0; day < 7; ++day)
        for (int index = 0; index < 3; ++index)
            general.LeaderboardData.tasksInfo.push_back({day, index, 0, game::SubtaskState::Progress});
    for (auto _ : state) {
        // A static call: the task service is not named here and gets the report through the hub,
        // which is the path being measured.
        game::LeaderboardTaskEvents::UpdateTask(game::SubTaskId::CraftingItems, 1);
        // Keep the crafting tasks counting.
        for (auto& task : general.LeaderboardData.tasksInfo) {
            // Without this, tasks could reach their goal and later passes would have less to do.
            // The reset covers 21 small entries and stays inside the timing, as pausing the timer
            // would cost more than the writes.
            task.value = 0;
            task.state = game::SubtaskState::Progress;
        }
    }
    // The services are disposed before the storage they work on is reset.
    tasks.Dispose();
    league.Dispose();
    game::GameExtensions::Reset();
    game::SaveLoadService::ResetStorage();
    engine::Console::SetEcho(true);
}
BENCHMARK(BM_LeagueHubRaise);

// One league sync of a player on the embedded store, with the first query of a full division's top
// 50 (target: at most 20 ms).
void BM_LeagueFirstUpload(benchmark::State& state) {
    engine::Console::SetEcho(false);
    engine::ContentRegistry content;
    game::RegisterGameContent(content);
    engine::ResourceStore resources(engine::ResourceStore::DefaultRoot(), content);
    engine::Engine e;
    engine::VirtualClockDriver driver(e);
    // Declared before the backend, so the folder is removed after the backend has been destroyed.
    BenchFolder folder;
    testsupport::EmbeddedBackend backend(e, folder.path);
    const std::string database(adapters::BackendFunctions::kGameDatabase);
    std::vector<std::string> ids;
    for (int i = 0; i < 60; ++i)
        ids.push_back("bot" + std::to_string(i));
    // Seeds the players in a single batch with admin access. The lambda captures locals by
    // reference, which holds because the clock is run below until the task is done.
    const engine::Task<void> seeded = backend.server.RunAsAdmin([&](adapters::EmbeddedAdmin& admin) {
        adapters::WriteBatch batch;
        // Sixty players in the same league and division, more than the 50 the query asks for, so
        // its limit has an effect. Scores go up in steps of ten, from 0 to 590.
        for (size_t i = 0; i < ids.size(); ++i) {
            batch.Set("users/" + ids[i], engine::Json{{"id", ids[i]}, {"name", "Bot"}, {"iconNum", 0}});
            batch.Set("leaderboard/" + ids[i],
                      engine::Json{{"leagueIndex", 0}, {"division", 1}, {"score", static_cast<int>(i) * 10}});
        }
        admin.Commit(database, batch);
    });
    driver.RunUntil([&] { return seeded.IsDone(); }, 30);
    int device = 0;
    for (auto _ : state) {
        // From here to ResumeTiming a new player is set up, so the measured part starts with
        // connected and initialised services.
        state.PauseTiming();
        game::SaveLoadService::ResetStorage();
        // A new device name (device0, device1 and so on) together with the cleared storage makes
        // each pass a first upload rather than a repeated sync.
        auto client = backend.Connect("device" + std::to_string(device++));
        onlinetest::FakeSdk sdk;
        game::FirebaseAuthenticationService auth(sdk, *client);
        const engine::Task<adapters::IDocumentDatabase*> started = auth.Initialize();
        // The database pointer in started.Result() is used below, so the sign-in has to finish
        // first. The wait is limited to 30 seconds on the driver's clock.
        driver.RunUntil([&] { return started.IsDone(); }, 30);
        // A fixed seed gives each pass the same sequence of random choices.
        engine::SeededRandom random(3);
        game::FirebaseProfileService profile(auth, game::DataProfile{}, random);
        game::FirebaseTimeService time(e.WallClock(), [&e] { return e.GetTime().UnscaledTime(); });
        game::FirebaseFunctionsService functions;
        profile.Initialize(*started.Result());
        time.Initialize(*started.Result(), auth);
        functions.Initialize(client->Functions());
        game::FirebaseLeaderboardService league(auth, profile, time, game::DataLeaderboard::Load(resources), random);
        // The league service comes last because it builds on the profile, time and functions
        // services initialised above.
        league.Initialize(*started.Result(), functions);
        state.ResumeTiming();
        const engine::Task<void> sync = league.SyncLeaderboardDataAsync();
        // The sync advances as the driver runs the engine, so the frames it needs are part of the
        // measured time.
        driver.RunUntil([&] { return sync.IsDone(); }, 30);
        benchmark::DoNotOptimize(league.AllPlayers());
    }
    game::SaveLoadService::ResetStorage();
    engine::Console::SetEcho(true);
}
// Wall time is used so that waiting for the store counts as well as this thread's own CPU time.
BENCHMARK(BM_LeagueFirstUpload)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

namespace {

// The league window's ranking tab built again with a full division of 50 others and the own row
// (target: at most 5 ms).
void BM_LeagueRankingTab(benchmark::State& state) {
    engine::Console::SetEcho(false);
    game::SaveLoadService::ResetStorage();
    game::GameExtensions::SetCoreLevels({"Story_Location_1", "Story_Location_2", "Battle_Location_1",
                                         "Battle_Location_2"});
    game::GeneralData& general = *game::SaveLoadService::Storage().GeneralData;
    general.CurrentLocation = game::LocationType::Battle;
    general.CurrentLevel = game::LevelType::Location_2;
    engine::ContentRegistry content;
    game::RegisterGameContent(content);
    engine::ResourceStore resources(engine::ResourceStore::DefaultRoot(), content);
    engine::Engine e;
    engine::VirtualClockDriver driver(e);
    engine::SeededRandomBytes randomBytes;
    onlinetest::FakeSdk sdk;
    onlinetest::FakeBackend backend;
    backend.auth.current = adapters::BackendUser{"me", true};
    game::FirebaseServicesManager firebase(sdk, backend, e, resources, randomBytes);
    firebase.Initialize();
    driver.RunFor(0.5);
    game::WalletService wallet;
    engine::HttpClient http(e);
    game::InternetConnectionService internet(http, game::ConnectivitySettings{});
    game::LeaderboardService league(firebase, nullptr, nullptr, nullptr, wallet, internet, e, &resources, false);
    league.Initialize();
    game::ProfileService profile(&firebase);
    std::vector<game::LeaderboardEntry> rows;
    // Scores fall from 5000 to 4951, so the rows are already in ranking order.
    for (int i = 0; i < 50; ++i) {
        game::LeaderboardEntry row;
        row.Leaderboard.userId = "bot" + std::to_string(i);
        row.Leaderboard.score = 5000 - i;
        row.User.name = "Bot" + std::to_string(i);
        rows.push_back(row);
    }
    // Hands the rows over directly, so no query to the backend is needed before the tab is built.
    firebase.LeaderboardService().SetAllPlayers(rows);
    engine::TemplateInstantiator instantiator(e, resources);
    engine::Container container(e);
    engine::Context& scene = container.CreateContext("Meta");
    // The context is given existing objects. They are declared before the container, so they
    // outlive it and what it hands out.
    scene.Bind<engine::Engine>().FromInstance(e);
    scene.Bind<engine::ResourceStore>().FromInstance(resources);
    scene.Bind<engine::TemplateInstantiator>().FromInstance(instantiator);
    scene.Bind<game::LeaderboardService>().FromInstance(league);
    scene.Bind<game::ProfileService>().FromInstance(profile);
    scene.Bind<game::WalletService>().FromInstance(wallet);
    // The window is instantiated with this context, so the bindings must be complete and the
    // context started first.
    scene.Start();
    engine::GameObject& canvas = e.CreateObject<engine::RectTransform>("Canvas");
    canvas.AddComponent<engine::Canvas>();
    engine::GameObject* window = instantiator.Instantiate("UI/Windows/LeaderboardPanel", scene, &canvas);
    // One frame lets the window's components start before the ranking tab is used directly.
    e.Step(1.0 / 60);
    game::LeaderboardPlacePanel* ranking =
        window ? window->GetComponentInChildren<game::LeaderboardPlacePanel>(true) : nullptr;
    if (!ranking) {
        state.SkipWithError("no ranking tab");
        return;
    }
    for (auto _ : state) {
        // The measured work: the tab builds its rows again from the players stored above.
        ranking->Initialize(league);
        // Rows replaced by a rebuild stay until a frame ends. Stepping with the timer paused
        // clears them, so they neither pile up nor count towards the rebuild.
        state.PauseTiming();
        e.Step(1.0 / 60);  // the rows built before go at the frame's end
        state.ResumeTiming();
    }
    benchmark::DoNotOptimize(ranking->Widgets().size());
    // Disposed while the storage and core levels it was set up with are still in place.
    league.Dispose();
    game::GameExtensions::Reset();
    game::SaveLoadService::ResetStorage();
    engine::Console::SetEcho(true);
}
BENCHMARK(BM_LeagueRankingTab)->Unit(benchmark::kMillisecond);

}  // namespace
