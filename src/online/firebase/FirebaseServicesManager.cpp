/*
 * Owns the backend services, starts them in order and runs the uploads. Initialize launches
 * InitializeAsync, which signs in, hands the database to each service that needs it, prepares the
 * server time and completes the source behind Initialization(). Each SyncData run waits on that
 * source first, so a run requested during start-up simply continues once it succeeds. Both kinds
 * of task live in the scope.
 */
#include "online/firebase/FirebaseServicesManager.h"

#include <array>

#include "engine/core/Console.h"
#include "engine/core/StackTrace.h"
#include "engine/crypto/RandomBytes.h"
#include "engine/runtime/Engine.h"

namespace game {

using engine::Console;

namespace {

// Eight shifts of 8 bits push the starting value out of the 64-bit seed, so on success it consists
// of the random bytes alone, the first one on top. If Fill fails, the fixed 0x5eed is returned and
// the draws repeat from run to run.
uint64_t SeedFrom(engine::IRandomBytes& randomBytes) {
    std::array<uint8_t, 8> bytes{};
    uint64_t seed = 0x5eed;
    if (randomBytes.Fill(bytes)) {
        for (const uint8_t b : bytes)
            seed = seed << 8 | b;
    }
    return seed;
}

}  // namespace

// Members are built in the order the class declares them, and the later services take references
// to earlier ones, so that order must hold: authentication_ before profile_, and both with time_
// before leaderboard_.
FirebaseServicesManager::FirebaseServicesManager(adapters::IBackendSdk& sdk, adapters::IBackend& backend,
                                                 engine::Engine& engine, engine::ResourceStore& resources,
                                                 engine::IRandomBytes& randomBytes)
    : backend_(backend),
      nameRandom_(SeedFrom(randomBytes)),
      leagueRandom_(SeedFrom(randomBytes)),
      authentication_(sdk, backend),
      profile_(authentication_, DataProfile::Load(resources), nameRandom_),
      time_(engine.WallClock(), [&engine] { return engine.GetTime().UnscaledTime(); }),
      leaderboard_(authentication_, profile_, time_, DataLeaderboard::Load(resources), leagueRandom_) {}

std::string_view FirebaseServicesManager::StateName(BackendState state) {
    switch (state) {
        case BackendState::Created:
            return "Created";
        case BackendState::Starting:
            return "Starting";
        case BackendState::Ready:
            return "Ready";
        case BackendState::Failed:
            return "Failed";
        case BackendState::WithoutUser:
            return "WithoutUser";
    }
    // Reached only for a value outside the enumerators.
    return "Created";
}

void FirebaseServicesManager::Initialize() {
    (void)scope_.Start([this] { return InitializeAsync(); });
}

void FirebaseServicesManager::SyncData() {
    (void)scope_.Start([this] { return SyncDataAsync(); });
}

engine::Task<void> FirebaseServicesManager::InitializeAsync() {
    state_ = BackendState::Starting;
    Console::Log("FirebaseServicesManager: Starting initialization...");
    std::string failure;
    std::exception_ptr error;
    try {
        database_ = co_await authentication_.Initialize();
        // The authentication service can return a database without a user once its wait is over,
        // so the id is checked before any service is started.
        const std::optional<std::string> userId = authentication_.UserId();
        if (!userId || userId->empty()) {
            // Initialization stays pending: nothing online runs until the next start.
            Console::LogError("FirebaseServicesManager: User not authenticated after initialization");
            state_ = BackendState::WithoutUser;
            co_return;
        }
        functions_.Initialize(backend_.Functions());
        profile_.Initialize(*database_);
        time_.Initialize(*database_, authentication_);
        leaderboard_.Initialize(*database_, functions_);
        co_await time_.EnsureServerTimeDocument();
        co_await time_.GetTimeUntilEndOfWeekAsync();
        // Releases the upload runs that are already waiting on Initialization().
        _initTcs.TrySetResult(true);
        state_ = BackendState::Ready;
        SyncData();
        Console::Log("FirebaseServicesManager: Initialization completed successfully");
        co_return;
    } catch (const std::exception& e) {
        failure = e.what();
        error = std::current_exception();
    }
    // Passes the start-up error to whoever waits; a pending SyncDataAsync logs it and ends without
    // uploading.
    _initTcs.TrySetException(error);
    state_ = BackendState::Failed;
    Console::LogError("FirebaseServicesManager: Initialization failed: " + failure + "\n" +
                      engine::CaptureStackTrace());
}

engine::Task<void> FirebaseServicesManager::SyncDataAsync() {
    try {
        co_await Initialization();
        co_await leaderboard_.SyncLeaderboardDataAsync();
        co_await profile_.SyncUserDataAsync();
        // Says that the run reached its end, not that the profile was stored: SyncUserDataAsync
        // logs its own failures and returns normally.
        dataSynced_.Raise();
    } catch (const std::exception& e) {
        Console::LogError(std::string("FirebaseServicesManager: SyncData failed: ") + e.what());
    }
}

}  // namespace game
