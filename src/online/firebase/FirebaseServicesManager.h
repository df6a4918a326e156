#pragma once

#include <string_view>

#include "engine/async/Task.h"
#include "engine/core/Random.h"
#include "engine/async/TaskScope.h"
#include "engine/core/Event.h"
#include "engine/di/Lifecycle.h"
#include "online/firebase/FirebaseAuthenticationService.h"
#include "online/firebase/FirebaseFunctionsService.h"
#include "online/firebase/FirebaseProfileService.h"
#include "online/firebase/FirebaseTimeService.h"
#include "online/firebase/IBackendSync.h"
#include "online/leaderboard/FirebaseLeaderboardService.h"

namespace engine {
class Engine;
class IRandomBytes;
class ResourceStore;
}  // namespace engine

namespace game {

enum class BackendState { Created, Starting, Ready, Failed, WithoutUser };

// The backend owner for the whole run: signs in, opens the database, starts the backend services
// and the server time, and uploads the saved records on SyncData. Main thread.
class FirebaseServicesManager : public engine::IInitializable, public IBackendSync {
public:
    // The default names draw from a source of their own, so the game's seeded draws stay as they are.
    FirebaseServicesManager(adapters::IBackendSdk& sdk, adapters::IBackend& backend, engine::Engine& engine,
                            engine::ResourceStore& resources, engine::IRandomBytes& randomBytes);
    FirebaseServicesManager(const FirebaseServicesManager&) = delete;
    FirebaseServicesManager& operator=(const FirebaseServicesManager&) = delete;

    // Starts the start-up; nothing waits for it.
    void Initialize() override;
    // True once started up; failed with start-up's error; pending for the run when nobody signed in.
    engine::Task<bool> Initialization() const { return _initTcs.GetTask(); }
    // Starts one upload run; nothing waits for it.
    void SyncData() override;
    engine::Event<>& DataSynced() { return dataSynced_; }

    FirebaseAuthenticationService& AuthenticationService() { return authentication_; }
    FirebaseProfileService& ProfileService() { return profile_; }
    FirebaseTimeService& TimeService() { return time_; }
    FirebaseFunctionsService& FunctionsService() { return functions_; }
    FirebaseLeaderboardService& LeaderboardService() { return leaderboard_; }

    BackendState State() const { return state_; }
    static std::string_view StateName(BackendState state);

private:
    engine::Task<void> InitializeAsync();
    engine::Task<void> SyncDataAsync();

    adapters::IBackend& backend_;
    engine::TaskCompletionSource<bool> _initTcs;
    engine::SeededRandom nameRandom_;
    engine::SeededRandom leagueRandom_;
    FirebaseAuthenticationService authentication_;
    FirebaseProfileService profile_;
    FirebaseTimeService time_;
    FirebaseFunctionsService functions_;
    FirebaseLeaderboardService leaderboard_;
    adapters::IDocumentDatabase* database_ = nullptr;
    BackendState state_ = BackendState::Created;
    engine::Event<> dataSynced_;
    engine::TaskScope scope_;  // last: its frames go first
};

}  // namespace game
