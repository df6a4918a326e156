/*
 * Gives the progression tests a level context wired to an engine, a resource store, a save service
 * and the game's services. The constructor loads the save, puts in scripted randomness and a
 * hand-moved clock and makes the bindings; Start() then starts the context and builds the UI.
 * Scene data and saved entries that the sub-tasks depend on have to be set between the two. After
 * that, tests reach the services through the accessors, build records with the static helpers and
 * advance time with Frames and Seconds.
 */
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/WallClock.h"
#include "engine/di/Container.h"
#include "engine/resources/ResourceStore.h"
#include "engine/resources/TemplateInstantiator.h"
#include "engine/runtime/Engine.h"
#include "infrastructure/SaveTestSupport.h"
#include "infrastructure/bootstrap/GameBootstrap.h"
#include "infrastructure/bootstrap/RoutineRunner.h"
#include "infrastructure/content/GameContent.h"
#include "infrastructure/save/SaveLoadService.h"
#include "infrastructure/scenes/DataScene.h"
#include "infrastructure/windows/UIManager.h"
#include "level/IncomeTestSupport.h"
#include "level/battle/BattleEventDataScene.h"
#include "level/wallet/WalletService.h"
#include "level/wardrobe/CustomizeService.h"
#include "monetization/AdInterstitialManager.h"
#include "online/leaderboard/LeaderboardTaskEvents.h"
#include "progression/chests/ChestsService.h"
#include "progression/chests/DataChest.h"
#include "progression/rewards/DataRewardKinds.h"
#include "progression/rewards/RewardService.h"
#include "progression/subtasks/LevelSubTaskService.h"
#include "progression/subtasks/SubTaskData.h"
#include "progression/subtasks/SubTasksConcreteService.h"
#include "support/LevelWindowBindings.h"
#include "support/ProgressionBindings.h"

namespace progressiontest {

// A level over the game's own resources with the wardrobe, the wallet, the chests, the rewards and
// the sub-tasks; scripted draws, a wall clock the test moves, an ad that is ready until told not
// to be, and the tutorial off until a test switches it on.
class ProgressionFixture : public savetest::SaveFixture {
protected:
    ProgressionFixture() {
        save.Load();
        game::GameBootstrap::EnableTutorial = false;
        game::RegisterGameContent(registry);
        // The raw pointer has to be taken before the move, which leaves scripted null; the engine
        // owns the object from then on, and rolls only lets a test queue draws. The wall clock
        // below is handed over the same way.
        auto scripted = std::make_unique<engine::ScriptedRandom>();
        rolls = scripted.get();
        engine.SetRandom(std::move(scripted));
        auto wall = std::make_unique<engine::ManualWallClock>(kStart);
        wallClock = wall.get();
        engine.SetWallClock(std::move(wall));
        testsupport::BindLevelWindows(level, engine, store, instantiator, data);
        level.Bind<game::RoutineRunner>().FromInstance(routines);
        level.Bind<game::AdInterstitialManager>().FromInstance(adManager);
        level.Bind<game::WalletService>();
        testsupport::BindProgression(level);
    }
    // The tutorial switch and the leaderboard listeners are static and outlive the fixture, so
    // both are reset here; a listener left by one test could otherwise still be called in the
    // next.
    ~ProgressionFixture() override {
        game::GameBootstrap::EnableTutorial = false;
        game::LeaderboardTaskEvents::ClearAllListeners();
    }

    // The context starts with the sub-tasks the scene data lists then.
    void Start() {
        level.Start();
        Ui().CreateUIRoot();
        Ui().CreateContainers();
        Wardrobe().Init();
    }

    game::UIManager& Ui() { return level.Resolve<game::UIManager>(); }
    game::WalletService& Wallet() { return level.Resolve<game::WalletService>(); }
    game::CustomizeService& Wardrobe() { return level.Resolve<game::CustomizeService>(); }
    game::ChestsService& Chests() { return level.Resolve<game::ChestsService>(); }
    game::RewardService& Rewards() { return level.Resolve<game::RewardService>(); }
    game::LevelSubTaskService& SubTasks() { return level.Resolve<game::LevelSubTaskService>(); }
    static game::GeneralData& General() { return *game::SaveLoadService::Storage().GeneralData; }

    void Frames(int n, double seconds = 1.0 / 60) {
        for (int i = 0; i < n; ++i)
            engine.Step(seconds);
    }
    // Rounds to the nearest whole frame at 60 a second: 0.02 seconds is 1.2 frames and gives 1,
    // 0.03 is 1.8 and gives 2.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }

    static std::shared_ptr<game::DataChest> Chest(game::ChestType type, int count,
                                                  std::vector<game::DataChestProperties> rows) {
        auto chest = std::make_shared<game::DataChest>();
        chest->ChestType = type;
        chest->Count = count;
        chest->Properties = std::move(rows);
        return chest;
    }
    static game::DataChestProperties Row(int chance, std::vector<game::ItemType> items) {
        game::DataChestProperties row;
        row.Chance = chance;
        row.dataItems = std::move(items);
        return row;
    }
    static std::shared_ptr<game::SubTaskData> Task(game::SubTaskId kind, int count,
                                                   std::shared_ptr<game::DataReward> reward = nullptr) {
        auto task = std::make_shared<game::SubTaskData>();
        task->TaskId = kind;
        task->Count = count;
        task->Reward = std::move(reward);
        return task;
    }
    // Takes a fraction so that tests can show how the granted amount is rounded down.
    static std::shared_ptr<game::DataRewardCrystal> Crystals(double count) {
        auto reward = std::make_shared<game::DataRewardCrystal>();
        reward->_crystalCount = count;
        return reward;
    }

    // A fixed start at midnight UTC keeps results independent of the day the tests run.
    static constexpr engine::WallTime kStart{std::chrono::sys_days(std::chrono::year(2025) / 6 / 1)};

    // Members are built in the order they are declared, and later ones take earlier ones: the
    // engine and the registry come before the store, the store before the instantiator, ads before
    // adManager and the container before the level context. Reordering them would hand out objects
    // that are not built yet.
    game::SaveLoadService save = MakeService();
    engine::ContentRegistry registry;
    engine::Engine engine;
    engine::ScriptedRandom* rolls = nullptr;
    engine::ManualWallClock* wallClock = nullptr;
    engine::ResourceStore store{engine::ResourceStore::DefaultRoot(), registry};
    engine::TemplateInstantiator instantiator{engine, store};
    engine::Container container{engine};
    game::RoutineRunner routines{engine};
    incometest::FakeRewardedAds ads;
    game::AdInterstitialManager adManager{ads};
    game::DataScene data;
    engine::Context& level = container.CreateContext("Level");
};

}  // namespace progressiontest
