/*
 * Builds a running app for tests: engine, container, scene manager and project services, over
 * recorded files, a manual clock, and a gate and an income service that the test controls. Level
 * scenes are described in code and registered by name; loading one creates its camera, installs
 * its services and builds its starter object. Tests derive from the harness, register their
 * levels, load one and then step the engine with Run or RunUntil, since frames pass only there.
 * Process-wide state is reset before and after each test.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "adapters/device/Haptics.h"
#include "engine/camera/Camera.h"
#include "engine/di/Container.h"
#include "engine/resources/ResourceStore.h"
#include "engine/resources/TemplateInstantiator.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneManager.h"
#include "infrastructure/SaveTestSupport.h"
#include "infrastructure/bootstrap/DailyResetFlags.h"
#include "infrastructure/bootstrap/GameBootstrap.h"
#include "infrastructure/installers/GameInstallers.h"
#include "infrastructure/installers/ProjectServicesInstaller.h"
#include "infrastructure/save/SaveLoadService.h"
#include "infrastructure/scenes/DataScene.h"
#include "infrastructure/scenes/ISceneLoadGate.h"
#include "infrastructure/scenes/SceneLoader.h"
#include "infrastructure/shared/GameExtensions.h"
#include "infrastructure/starters/GameStarter.h"
#include "infrastructure/starters/IOfflineIncomeService.h"
#include "infrastructure/starters/MetaGameStarter.h"
#include "infrastructure/states/GameStateMachine.h"
#include "infrastructure/states/LoadMetaState.h"
#include "infrastructure/staticdata/EffectsManager.h"
#include "infrastructure/staticdata/SpriteManager.h"

namespace startuptest {

// A gate the test opens and closes.
struct TestGate : game::ISceneLoadGate {
    // All conditions are met by default, so a test closes just the one it needs, and gate = {}
    // opens them again.
    bool kit = true, mediation = true, consent = true, form = false;
    bool KitInitialized() const override { return kit; }
    bool MediationReady() const override { return mediation; }
    bool ConsentFinished() const override { return consent; }
    bool ConsentFormShown() const override { return form; }
};

// Notes each offer with the game time it came at.
struct CountingOfflineIncome : game::IOfflineIncomeService {
    explicit CountingOfflineIncome(engine::Engine& e) : engine(e) {}
    void Init(int maxHours, int minMinutes) override {
        offers.push_back(engine.GetTime().GameTime());
        lastMaxHours = maxHours;
        lastMinMinutes = minMinutes;
    }
    engine::Engine& engine;
    std::vector<double> offers;
    int lastMaxHours = 0, lastMinMinutes = 0;
};

// Counts the frames it is updated in.
class UpdateCounter : public engine::Component {
public:
    int updates = 0;

protected:
    void Update() override { ++updates; }
};

// A scene service that counts its ticks.
struct TickCounter : engine::ITickable {
    void Tick() override { ++ticks; }
    int ticks = 0;
};

// The app as the start-up sees it: the whole-app services over memory files and a manual clock,
// level scenes made in code with the level's state machine and starter, and the arena beside them.
class StartupHarness : public ::testing::Test {
protected:
    StartupHarness() : StartupHarness(nullptr) {}
    // `extra` binds more app services, after the project's.
    explicit StartupHarness(const std::function<void(engine::Context&)>& extra) {
        // Comes first, because statics left by an earlier test in the same process would otherwise
        // reach the services made below.
        ResetProcess();
        auto ownedClock = std::make_unique<engine::ManualWallClock>(
            engine::WallTime(std::chrono::sys_days(std::chrono::year(2024) / 5 / 1)) + std::chrono::hours(9));
        clock = ownedClock.get();
        engine.SetWallClock(std::move(ownedClock));
        game::SceneLoaderSettings loaderSettings;
        game::ProjectServicesInstaller project({engine, scenes, files, resources, randomBytes, haptics, gate,
                                                savetest::TestSettings(), loaderSettings, {}, instantiator});
        project.InstallBindings(container.App());
        if (extra)
            extra(container.App());
        container.App().Start();
        RegisterMeta();
    }
    ~StartupHarness() override {
        // Quits while the engine, the files and the gate still exist. Members of a derived fixture
        // are already gone by now, so nothing that quitting calls may use them.
        scenes.Quit();
        ResetProcess();
    }

    static void ResetProcess() {
        game::SaveLoadService::ResetStorage();
        game::GameExtensions::Reset();
        game::DailyResetFlags::Reset();
        game::GameBootstrap::EnableTutorial = false;
        game::SpriteManager::SetSource(nullptr);
        game::EffectsManager::SetSource(nullptr);
    }

    game::SceneLoader& Loader() { return container.App().Resolve<game::SceneLoader>(); }
    game::SaveLoadService& Save() { return container.App().Resolve<game::SaveLoadService>(); }

    // A level scene: a camera, the starter, an update counter and a ticking service.
    void AddLevel(const std::string& name, game::DataScene data = DefaultData()) {
        // Shared by the two functions below: create stores the camera's handle, and install copies
        // it into the level's data. So create has to run before install on each load.
        auto camera = std::make_shared<engine::Handle<engine::Camera>>();
        engine::SceneDefinition def;
        def.create = [this, camera](engine::Context&) {
            engine::GameObject& o = engine.CreateObject("Main Camera");
            auto& c = o.AddComponent<engine::Camera>();
            c.SetOrthographic(true);
            c.SetOrthographicSize(10);
            *camera = engine::Handle<engine::Camera>(&c);
        };
        // data is captured by value and copied again for each load, so a level starts from the
        // same fields; what DataRenovate points to is shared between the copies.
        def.install = [this, camera, data](engine::Context& c) {
            auto d = std::make_unique<game::DataScene>(data);
            d->MainCamera = *camera;
            c.Bind<game::DataScene>().FromInstance(std::move(d));
            game::InstallGameStateMachine(c);
            // Bound to the harness's own counter, so offers add up across levels until a test
            // clears them.
            c.Bind<game::IOfflineIncomeService>().FromInstance(offlineIncome);
            c.Bind<TickCounter>().FromFactory([this](const engine::Resolver&) {
                auto t = std::make_unique<TickCounter>();
                // The raw pointer is taken before ownership passes on with the return. Loading
                // another level moves it to the new counter.
                levelTicks = t.get();
                return t;
            });
        };
        def.build = [](engine::Context& c) {
            c.Instantiate("GameStarter", [](engine::GameObject& o) {
                o.AddComponent<game::GameStarter>();
                o.AddComponent<UpdateCounter>();
            });
        };
        scenes.Register(name, def);
    }

    void RegisterMeta() {
        engine::SceneDefinition def;
        // The arena's context hangs below that of the scene active at the time, so a level has to
        // be loaded first.
        def.parent = engine::ContextParent::OfActiveScene();
        def.install = [](engine::Context& c) { c.Bind<game::LoadMetaState>(); };
        def.build = [](engine::Context& c) {
            c.Instantiate("MetaGameStarter",
                          [](engine::GameObject& o) { o.AddComponent<game::MetaGameStarter>(); });
        };
        scenes.Register("Meta", def);
    }

    static game::DataScene DefaultData() {
        game::DataScene d;
        auto renovate = std::make_shared<game::DataRenovate>();
        renovate->NextLevelType = game::LevelType::Location_2;
        renovate->Price = 5000;
        d.DataRenovate = renovate;
        return d;
    }

    void Run(double seconds) {
        // Adding 0.5 rounds to the nearest frame: 0.05 s gives 3.5, cut to 3, and 9.5 s gives 570.
        // The seconds are those of the 60 Hz steps, so frames run on even at time scale 0.
        const int frames = static_cast<int>(seconds * 60 + 0.5);
        for (int i = 0; i < frames; ++i)
            engine.Step(1.0 / 60);
    }
    bool RunUntil(const std::function<bool()>& done, double maxSeconds = 5) {
        // Looks before each step, so a condition already met costs no frame, and once more after
        // the last. The default 5 s allow 300 steps.
        for (int i = 0; i < static_cast<int>(maxSeconds * 60); ++i) {
            if (done())
                return true;
            engine.Step(1.0 / 60);
        }
        return done();
    }

    bool IsLoaded(const std::string& name) const { return scenes.FindLoaded(name) != nullptr; }
    engine::Context* ContextOf(const std::string& name) const {
        engine::Scene* s = scenes.FindLoaded(name);
        return s ? scenes.ContextOf(*s) : nullptr;
    }
    game::GameStateMachine* Machine(const std::string& level) const {
        engine::Context* c = ContextOf(level);
        return c ? c->TryResolve<game::GameStateMachine>() : nullptr;
    }
    // Gives "none" alike for a level that is not loaded, one without a state machine and a machine
    // with no active state.
    std::string ActiveState(const std::string& level) const {
        game::GameStateMachine* m = Machine(level);
        return m && m->ActiveState() ? std::string(m->ActiveState()->Name()) : std::string("none");
    }
    // Loads the save (a new one unless the files hold one), then the level with the arena.
    void StartLevel(const std::string& level) {
        Save().Load();
        Loader().LoadWithAdditive(level, "Meta", game::AdditiveActionId::None);
        ASSERT_TRUE(RunUntil([&] { return IsLoaded("Meta"); })) << level;
        // The loader's task ends a frame after the arena has activated.
        Run(0.1);
    }

    // The order of these members matters. The store takes the registry, and the instantiator takes
    // the engine and the store. The container and the scene manager come last, so they are
    // destroyed first, while the files, the gate and the income counter that services refer to
    // still exist.
    engine::Engine engine;
    engine::ContentRegistry contentRegistry;
    engine::ResourceStore resources{engine::ResourceStore::DefaultRoot(), contentRegistry};
    engine::TemplateInstantiator instantiator{engine, resources};
    engine::ManualWallClock* clock = nullptr;  // owned by the engine
    savetest::RecordingFiles files;
    engine::SeededRandomBytes randomBytes{7};
    adapters::LocalHaptics haptics;
    TestGate gate;
    CountingOfflineIncome offlineIncome{engine};
    TickCounter* levelTicks = nullptr;  // the current level's, once made
    engine::Container container{engine};
    engine::SceneManager scenes{engine, container};
};

}  // namespace startuptest
