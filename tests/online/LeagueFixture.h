/*
 * Puts a leaderboard service and its task service on top of the progression fixture, with
 * in-memory fakes as the backend. The constructor registers the core levels and a signed-in user;
 * a test may then adjust the fakes before StartAt brings up the level, the backend and, once that
 * is Ready, the two services. Until StartAt has run, firebase, service and tasks are null. Record
 * and Stored give direct access to the league record in General(), so a test can set up a league
 * state without playing to it.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/crypto/RandomBytes.h"
#include "engine/net/HttpClient.h"
#include "infrastructure/shared/GameExtensions.h"
#include "online/OnlineFakes.h"
#include "online/connectivity/InternetConnectionService.h"
#include "online/firebase/FirebaseServicesManager.h"
#include "online/leaderboard/LeaderboardService.h"
#include "online/leaderboard/LeaderboardTaskService.h"
#include "progression/ProgressionTestSupport.h"

namespace leaguetest {

using game::LeaderboardTaskPersistentData;

// The league service of a level over the game's league data, its backend started on a signed-in
// fake. Bronze's tables: day 0 {CraftingItems 5, ServiceCustomer 10, SubtaskCompleted 2}, day 1
// {CraftingItems 5, UpgradeForge 3, KillMetaEnemy 2}, day 2 {CraftingItems 5, KillEnemies 5,
// CompleteCore 1}; the weekly target is 3000.
class LeaderboardServiceTest : public progressiontest::ProgressionFixture {
protected:
    LeaderboardServiceTest() {
        game::GameExtensions::SetCoreLevels({"Story_Location_1", "Story_Location_2", "Battle_Location_1",
                                             "Battle_Location_2", "Story_Location_3"});
        // StartAt completes no sign-in by hand, so the user must already be there when the backend
        // starts.
        backend.auth.current = adapters::BackendUser{"me", true};
    }
    ~LeaderboardServiceTest() override {
        service.reset();
        game::GameExtensions::Reset();
    }

    // Starts the level at that core level index (3 or 4) and the backend.
    void StartAt(int levelIndex) {
        General().CurrentLocation = game::LocationType::Battle;
        // 4 selects Location_2 and 3 selects Location_1; the two battle levels stand fourth and
        // third in the list above.
        General().CurrentLevel = levelIndex >= 4 ? game::LevelType::Location_2 : game::LevelType::Location_1;
        Start();
        firebase = std::make_unique<game::FirebaseServicesManager>(sdk, backend, engine, store, randomBytes);
        firebase->Initialize();
        Frames(30);
        ASSERT_EQ(firebase->State(), game::BackendState::Ready);
        service = std::make_unique<game::LeaderboardService>(*firebase, &Rewards(), &Wardrobe(), nullptr, Wallet(),
                                                             internet, engine, &store, true);
        tasks = std::make_unique<game::LeaderboardTaskService>(*service, nullptr);
        service->Initialize();
        tasks->Initialize();
        Frames(2);
    }
    game::LeaderboardData& Record() { return General().LeaderboardData; }
    void Stored(std::vector<LeaderboardTaskPersistentData> list) { Record().tasksInfo = std::move(list); }
    // Counts over all wardrobe slots; null entries add nothing.
    size_t Owned(game::ItemType type) {
        size_t n = 0;
        for (const auto& [slot, items] : Wardrobe().Items())
            for (const auto& item : items)
                n += item && item->Type == type ? 1 : 0;
        return n;
    }

    // Members go in reverse order, so firebase is destroyed before the fakes and the store of
    // random bytes it was built with, and internet before http.
    onlinetest::FakeSdk sdk;
    onlinetest::FakeBackend backend;
    engine::SeededRandomBytes randomBytes;
    engine::HttpClient http{engine};
    game::InternetConnectionService internet{http, game::ConnectivitySettings{}};
    std::unique_ptr<game::FirebaseServicesManager> firebase;
    std::unique_ptr<game::LeaderboardService> service;
    std::unique_ptr<game::LeaderboardTaskService> tasks;
};

}  // namespace leaguetest
