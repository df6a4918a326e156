/*
 * Builds a playable arena inside a test: an engine, a started level context, a child context for
 * the arena and the scene objects both need. The constructor lays out the arena but does not start
 * it, which leaves a test free to change sceneData or the saved data first. StartArena then runs
 * the installers and enters LoadMetaState, and Enter switches to the arena's world. From there
 * time moves only through Frames, Seconds and Until. Fighters made by AddFighter join the same
 * battle that Find searches.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/camera/Camera.h"
#include "engine/core/Random.h"
#include "engine/data/JsonRecord.h"
#include "engine/di/Container.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/InstallerRegistry.h"
#include "engine/resources/ResourceIssues.h"
#include "engine/resources/ResourceStore.h"
#include "engine/resources/TemplateInstantiator.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "infrastructure/bootstrap/RoutineRunner.h"
#include "infrastructure/content/GameContent.h"
#include "infrastructure/input/InputService.h"
#include "infrastructure/installers/GameInstallers.h"
#include "infrastructure/save/SaveLoadService.h"
#include "infrastructure/scenes/DataScene.h"
#include "infrastructure/scenes/ISceneLoadGate.h"
#include "infrastructure/scenes/SceneLoader.h"
#include "infrastructure/scenes/SceneLoaderSettings.h"
#include "infrastructure/shared/GameExtensions.h"
#include "infrastructure/shared/GameLayers.h"
#include "infrastructure/states/LoadMetaState.h"
#include "infrastructure/windows/TransitionService.h"
#include "level/wallet/WalletService.h"
#include "meta/battle/MetaBattleService.h"
#include "meta/battle/MetaDataScene.h"
#include "meta/battle/MetaGameService.h"
#include "meta/equipment/MetaCharacterEquipService.h"
#include "meta/units/MetaEnemy.h"
#include "meta/units/MetaPlayer.h"
#include "meta/units/MetaWarriorAnimator.h"
#include "meta/units/states/MetaWarriorStateMachine.h"
#include "monetization/AdInterstitialManager.h"
#include "support/LevelWindowBindings.h"
#include "support/ProgressionBindings.h"

namespace arenatest {

// A gate that never holds a load.
struct OpenGate : game::ISceneLoadGate {
    bool KitInitialized() const override { return true; }
    bool MediationReady() const override { return true; }
    bool ConsentFinished() const override { return true; }
    // The one answer that is false: with the three above true and no form on screen, there is
    // nothing left to wait for.
    bool ConsentFormShown() const override { return false; }
};

// A level over the game's own resources with the arena's context beside it, bound by the arena
// scene's own installers. The arena's data points at the game's fighter, level, chest and portal
// templates unless a test clears them; the arena starts, as the game's does, with LoadMetaState.
// Draws come from a scripted source that falls back to a seeded one.
class ArenaFixture : public ::testing::Test {
protected:
    // Equals the length of the Attack state in Controller(); the two must change together.
    static constexpr float kAttackSeconds = 0.8f;

    ArenaFixture() {
        // The storage and GameExtensions are static and outlive a test, so both are cleared before
        // anything below can read them.
        game::SaveLoadService::ResetStorage();
        game::GameExtensions::Reset();
        game::GameLayers::Name(engine.GetLayers());
        auto scripted = std::make_unique<engine::ScriptedRandom>();
        // The raw pointer is kept because the engine takes ownership on the next line. Tests push
        // numbers through it, and it is valid only as long as the engine holds this source.
        random = scripted.get();
        engine.SetRandom(std::move(scripted));

        engine::GameObject& levelCamera = engine.CreateObject("Main Camera");
        levelCamera.GetTransform().SetPosition({0, 20, -10});
        levelCamera.GetTransform().SetEulerAngles({60, 0, 0});
        camera = &levelCamera.AddComponent<engine::Camera>();
        camera->MakeActive();
        // Filled in before the data is handed to the level's bindings below.
        data.MainCamera = camera;

        testsupport::BindLevelWindows(level, engine, store, instantiator, data);
        // Instances bound this way are members of the fixture, not objects made by the context.
        level.Bind<game::RoutineRunner>().FromInstance(routines);
        level.Bind<game::SceneLoader>().FromInstance(loader);
        level.Bind<game::WalletService>();
        level.Bind<game::TransitionService>();
        level.Bind<game::InputService>()
            .Construct<game::DataScene, engine::Engine, engine::Optional<game::InputSettings>,
                       engine::Optional<game::WindowsService>>();
        // What the arena's chests grant through, and the level's sub-tasks its wins reach.
        level.Bind<game::AdInterstitialManager>().FromInstance(adManager);
        testsupport::BindProgression(level);
        // Every level binding is made before this call. The UI root comes next and then its
        // containers, so that windows have somewhere to be placed.
        level.Start();
        level.Resolve<game::UIManager>().CreateUIRoot();
        level.Resolve<game::UIManager>().CreateContainers();
        BuildArena();
    }
    ~ArenaFixture() override {
        // A test that ends the arena itself sets arenaEnded, which keeps the context from being
        // ended twice. The arena goes before the storage is reset, so its shutdown still sees the
        // test's own data.
        if (!arenaEnded)
            container.EndContext(arena);
        game::SaveLoadService::ResetStorage();
        game::GameExtensions::Reset();
    }

    // The arena scene's points, 300 to the side of the level, and its camera (inactive until entered).
    void BuildArena() {
        engine::GameObject& root = engine.CreateObject("Arena");
        sceneData = &root.AddComponent<game::MetaDataScene>();
        engine::GameObject& cameraObject = engine.CreateObject("Camera", &root);
        // Pitched 60 degrees down from a height of 20, the view meets the ground 20 / tan 60,
        // about 11.5, further along z. That is near z = -0.5, close to the arena's centre at (300,
        // 0, 0).
        cameraObject.GetTransform().SetPosition({300, 20, -12});
        cameraObject.GetTransform().SetEulerAngles({60, 0, 0});
        auto& arenaCamera = cameraObject.AddComponent<engine::Camera>();
        arenaCamera.SetOrthographicSize(13);
        cameraObject.SetActive(false);
        sceneData->Camera = &arenaCamera;
        // The order matters to whoever indexes Points: they run from the near side, z = -5, to the
        // far side, z = 5.
        const engine::Vector3 points[] = {{297, 0, -5}, {300, 0, -1.5f}, {303, 0, 1.5f}, {300, 0, 5}};
        for (const engine::Vector3& at : points) {
            engine::GameObject& point = engine.CreateObject("Point", &root);
            point.GetTransform().SetPosition(at);
            sceneData->Points.emplace_back(point.GetTransform());
        }
        engine::GameObject& spawn = engine.CreateObject("EnemySpawnPoint", &root);
        spawn.GetTransform().SetPosition({300, 0, 2.5f});
        // Half a turn about y, so that a unit spawned here faces back towards negative z, where
        // the first points lie.
        spawn.GetTransform().SetEulerAngles({0, 180, 0});
        sceneData->EnemySpawnPoint = spawn.GetTransform();
        engine::GameObject& world = engine.CreateObject("World", &root);
        world.GetTransform().SetPosition({300, 0, 0});
        sceneData->WorldTransform = world.GetTransform();
        engine::GameObject& chest = engine.CreateObject("ChestSpawnPoint", &root);
        chest.GetTransform().SetPosition({304.5f, 0, 2.5f});
        sceneData->ChestSpawnPoint = chest.GetTransform();
        sceneData->Player = store.FindTemplate("Templates/Meta/Hero");
        // With a single entry in the list, a pick from it can only be this enemy, so tests can
        // expect its name and stats.
        sceneData->Enemies = {store.FindTemplate("Templates/Meta/GoblinRaider")};
        sceneData->Levels = {store.FindTemplate("Templates/Meta/ArenaSand")};
        sceneData->Chest = store.FindTemplate("Templates/Meta/Chest");
        sceneData->Portal = store.FindTemplate("Templates/Meta/Portal");
    }

    // The arena scene's installers in the scene's order, its context started, LoadMetaState entered.
    void StartArena() {
        // Bound ahead of the installers and the context's start, so that the services they set up
        // can be given the scene's data.
        arena.Bind<game::MetaDataScene>().FromInstance(*sceneData);
        engine::InstallerRegistry installers;
        game::RegisterGameInstallers(installers);
        const engine::Json none = engine::Json::object();
        engine::ResourceIssues issues;
        // Answers every lookup with null. Together with the empty JSON object, the installers get
        // no scene fields and no references.
        struct NoReferences : engine::ReferenceResolver {
            engine::GameObject* FindObject(std::string_view) override { return nullptr; }
            const engine::Sprite* FindSprite(std::string_view) override { return nullptr; }
            const engine::Template* FindTemplate(std::string_view) override { return nullptr; }
        } refs;
        for (const char* name :
             {"MetaStateMachineInstaller", "MetaUIManagerInstaller", "ChangeCameraServiceInstaller",
              "MetaCharacterStatsInstaller", "MetaCharacterEquipInstaller", "MetaGameFactoryInstaller",
              "MetaGameInstaller", "MetaBattleServiceInstaller", "MetaSkillsServiceInstaller",
              "MetaForgeServiceInstaller", "AbilityServiceInstaller", "MetaBossServiceInstaller"}) {
            // The reader is made anew for each installer under that installer's name. Find's
            // result is dereferenced unchecked, so each name in the list has to be registered.
            engine::FieldReader reader(none, refs, issues, "Meta", name);
            (*installers.Find(name))(arena, reader);
        }
        arena.Start();
        // Comes after Start, because the state is resolved from the running context.
        arena.Resolve<game::LoadMetaState>().Enter();
    }

    // The world switch without the black screen.
    void Enter() { Game().ChangeCam(); }

    game::MetaBattleService& Battle() { return arena.Resolve<game::MetaBattleService>(); }
    game::MetaGameService& Game() { return arena.Resolve<game::MetaGameService>(); }
    game::MetaCharacterEquipService& Equip() { return arena.Resolve<game::MetaCharacterEquipService>(); }
    // A reference into the live save, so assigning through it changes what the game's services
    // read.
    static game::MetaData& Saved() { return game::SaveLoadService::Storage().GeneralData->MetaData; }

    template <typename T>
    T* Find() {
        // Returns the first fighter of the wanted type in the battle's own order, or null if there
        // is none. Units that have not been added to the battle are not found.
        for (game::MetaWarrior* fighter : Battle().Fighters()) {
            if (auto* found = dynamic_cast<T*>(fighter))
                return found;
        }
        return nullptr;
    }

    static std::shared_ptr<engine::AnimatorController> Controller() {
        engine::AnimatorControllerRecord record;
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and cannot be
        // used in a function that returns one.
        EXPECT_TRUE(engine::ReadJson(R"({"name": "Fighter", "parameters": [{"name": "Move", "type": "Bool"}],
            "layers": [{"name": "Base", "states": [
                {"name": "Idle", "length": 1, "loop": true}, {"name": "Move", "length": 1, "loop": true},
                {"name": "Attack", "length": 0.8}, {"name": "ApplyDamage", "length": 0.3},
                {"name": "Die", "length": 1}, {"name": "Appearance", "length": 1},
                {"name": "Disappearance", "length": 1}]}]})",
                                     record));
        return engine::AnimatorController::FromRecord(record);
    }

    // A fighter made here, with only the given properties, standing at the point, added to the fight.
    game::MetaEnemy& AddFighter(const std::string& name, engine::Vector3 at, game::Stats stats,
                                std::vector<game::EquipProperty> properties = {}) {
        game::MetaEnemy* made = nullptr;
        // The callback captures by reference and moves the stats and properties out, so it has to
        // run exactly once, and before Instantiate returns, since made is dereferenced right
        // after.
        arena.Instantiate(name, [&](engine::GameObject& o) {
            o.GetTransform().SetPosition(at);
            auto& agent = o.AddComponent<engine::NavAgent>();
            // The speed and stopping distance are fixed for every fighter made here, so tests that
            // differ in outcome do so through position, stats and properties.
            agent.SetSpeed(4);
            agent.SetStoppingDistance(2);
            auto& body = o.AddComponent<engine::Rigidbody>();
            body.SetDrag(12);
            auto& animator = o.AddComponent<engine::Animator>();
            animator.SetController(Controller());
            auto& facade = o.AddComponent<game::MetaWarriorAnimator>();
            facade.SetAnimator(&animator);
            game::MetaEnemy& enemy = o.AddComponent<game::MetaEnemy>();
            enemy.Name = name;
            // The enemy is given pointers to components on its own object, which is why the agent,
            // body and animator facade are added before it.
            enemy.MeshAgent = &agent;
            enemy.Animator = &facade;
            enemy.Rigidbody = &body;
            enemy.PushTime = 0.3f;
            enemy.BaseStats = std::move(stats);
            enemy.EquipProperties = std::move(properties);
            auto& machine = o.AddComponent<game::MetaWarriorStateMachine>();
            // The state machine is added last because it needs the finished enemy as its unit.
            machine.Unit = &enemy;
            made = &enemy;
        });
        // Joins the fight only once the object is complete, so the battle never sees a half-wired
        // unit.
        Battle().AddWarrior(*made);
        return *made;
    }

    // The arguments go health, damage, dexterity, which is not the order the enemy card shows them
    // in.
    static game::Stats StatsOf(double health, double damage, double dexterity) {
        return game::Stats({game::Stat(game::StatType::Health, health),
                            game::Stat(game::StatType::Damage, damage),
                            game::Stat(game::StatType::Dexterity, dexterity)});
    }

    // Each pass is one engine step of the given length; a count of zero or less does nothing.
    void Frames(int n, double seconds = 1.0 / 60) {
        for (int i = 0; i < n; ++i)
            engine.Step(seconds);
    }
    // Adding 0.5 rounds to the nearest whole frame, so a product that lands just under an integer
    // does not lose one: 0.7 s gives 42 frames, 0.15 s gives 9.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }
    // Frames until the condition holds, at most the seconds; whether it held.
    template <typename F>
    bool Until(F&& condition, double seconds) {
        // The condition is checked before each step, so one that already holds costs no time. For
        // 1 second this makes at most 60 steps.
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (condition())
                return true;
            engine.Step(1.0 / 60);
        }
        // One more check, for a condition that became true in the last step; with a time of 0 it
        // is the only check.
        return condition();
    }

    static engine::ContentRegistry Content() {
        engine::ContentRegistry content;
        game::RegisterGameContent(content);
        return content;
    }

    // Members are initialised in the order they are declared, and the store below takes this
    // registry in its constructor, so the registry has to stay above it.
    engine::ContentRegistry registry = Content();
    // The member shares its name with the namespace. That works because a name before :: is looked
    // up only among namespaces, types and templates.
    engine::Engine engine;
    engine::ScriptedRandom* random = nullptr;
    engine::ResourceStore store{engine::ResourceStore::DefaultRoot(), registry};
    engine::TemplateInstantiator instantiator{engine, store};
    engine::Container container{engine};
    engine::SceneManager scenes{engine, container};
    OpenGate gate;
    game::SceneLoaderSettings loaderSettings;
    // Built from the engine, scenes, gate and settings, all of which must be declared above it.
    game::SceneLoader loader{engine, scenes, gate, loaderSettings};
    game::RoutineRunner routines{engine};
    game::AdInterstitialManager adManager;
    game::DataScene data;
    engine::Camera* camera = nullptr;
    game::MetaDataScene* sceneData = nullptr;
    engine::Context& level = container.CreateContext("Level");
    // A child of the level's context, so level has to be initialised first. Tests resolve the
    // wallet and windows from the level, and the battle, skills and equipment from here.
    engine::Context& arena = container.CreateContext("Meta", &level);
    // Set by a test that ends the arena context itself; the destructor reads it.
    bool arenaEnded = false;
};

}  // namespace arenatest
