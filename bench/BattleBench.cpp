/*
 * Times frames of a running battle with the engine, the container and the game services wired as
 * one level. Battle builds that level: it binds the services, starts the context, adds a workshop
 * spot and places the enemies. TopUp then creates warriors, steps once so that they start, and
 * sends them to look for a target. The benchmark warms the fight up before timing and calls TopUp
 * again at fixed intervals with the timer paused. Save storage and battle counters are
 * process-wide, so they are reset around the runs.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/camera/Camera.h"
#include "engine/data/JsonRecord.h"
#include "engine/di/Container.h"
#include "engine/physics/Collider.h"
#include "engine/resources/ResourceStore.h"
#include "engine/resources/TemplateInstantiator.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "infrastructure/content/GameContent.h"
#include "infrastructure/factories/GameFactory.h"
#include "infrastructure/input/InputService.h"
#include "infrastructure/save/SaveLoadService.h"
#include "infrastructure/scenes/DataScene.h"
#include "infrastructure/staticdata/StaticDataService.h"
#include "infrastructure/windows/UIManager.h"
#include "infrastructure/windows/WindowsService.h"
#include "level/battle/BattleCounters.h"
#include "level/battle/BattleEventDataScene.h"
#include "level/battle/BattleService.h"
#include "level/battle/Enemy.h"
#include "level/battle/EnemyWeapon.h"
#include "level/orders/GameData.h"
#include "level/orders/Order.h"
#include "level/orders/OrderService.h"
#include "level/units/UnitAnimator.h"
#include "level/wallet/WalletService.h"
#include "level/warriors/Warrior.h"
#include "level/warriors/WarriorStateMachine.h"
#include "level/workshops/WorkShopCreator.h"
#include "level/workshops/WorkshopService.h"
#include "support/LevelWindowBindings.h"

namespace {

constexpr int kWarriors = 30;
constexpr int kEnemies = 20;
constexpr double kFrame = 1.0 / 60;

// A battle on the game's own warrior template: 20 enemies in two rows that strike back and kill, and
// 30 warriors sent at them, topped up as they die.
struct Battle {
    Battle() {
        // Storage outlives a Battle, so progress saved by an earlier run must be gone before the
        // services read it. The destructor clears it again for whatever runs next.
        game::SaveLoadService::ResetStorage();
        game::RegisterGameContent(content);
        engine::GameObject& camera = engine.CreateObject("Main Camera");
        camera.GetTransform().SetPosition({0, 20, 24});
        camera.GetTransform().SetEulerAngles({60, 0, 0});
        data.MainCamera = engine::Handle<engine::Camera>(&camera.AddComponent<engine::Camera>());
        testsupport::BindLevelWindows(level, engine, store, instantiator, data);
        level.Bind<game::WalletService>();
        level.Bind<game::GameData>();
        level.Bind<game::OrderService>().Construct<game::GameData, game::DataScene, engine::Engine>();
        level.Bind<game::GameFactory>()
            .Construct<game::StaticDataService, game::DataScene, engine::Context,
                       engine::TemplateInstantiator>();
        level.Bind<game::InputService>()
            .Construct<game::DataScene, engine::Engine, engine::Optional<game::InputSettings>,
                       engine::Optional<game::WindowsService>>();
        level.Bind<game::WorkshopService>()
            .As<game::IUpgradeArrowFactory>()
            .Construct<game::UIManager, game::StaticDataService, game::DataScene>();
        // Bound to the member itself, so enemies added to battle.Enemies by AddEnemy are in the
        // same object that BattleService is given.
        level.Bind<game::BattleEventDataScene>().FromInstance(battle);
        level.Bind<game::BattleService>()
            .Construct<game::BattleEventDataScene, game::WorkshopService, game::UIManager, game::DataScene,
                       engine::Engine>();
        // The bindings above must be in place before the context starts, and the resolves and
        // instantiations below rely on a started context.
        level.Start();
        auto& ui = level.Resolve<game::UIManager>();
        ui.CreateUIRoot();
        ui.CreateContainers();
        // Registers a Spear spot in the scene data. The orders made in TopUp ask for the same
        // workshop type, so the two should change together.
        level.Instantiate("Spot_Spear", [&](engine::GameObject& o) {
            auto& spot = o.AddComponent<game::WorkShopCreator>();
            spot.Type = game::WorkshopType::Spear;
            data.WorkShopBase.emplace_back(&spot);
        });
        for (int i = 0; i < kEnemies; ++i)
            AddEnemy(i);
        // One frame lets the new components start before the first warriors arrive.
        engine.Step(kFrame);
    }
    ~Battle() { game::SaveLoadService::ResetStorage(); }

    void AddEnemy(int i) {
        // A function-local static: the JSON is parsed for the first enemy and the controller is
        // shared by the rest, including those of later Battle objects.
        static const std::shared_ptr<engine::AnimatorController> controller = [] {
            engine::AnimatorControllerRecord record;
            engine::ReadJson(R"({"name": "Enemy", "layers": [{"name": "Base", "states": [
                {"name": "Idle", "length": 1, "loop": true}, {"name": "ApplyDamage", "length": 0.4},
                {"name": "Attack", "length": 0.6}, {"name": "Die", "length": 1}]}]})",
                             record);
            return engine::AnimatorController::FromRecord(record);
        }();
        level.Instantiate("Enemy_" + std::to_string(i), [&](engine::GameObject& o) {
            // Ten enemies to a row, 3 units apart and centred on x = 0, with rows 6 units apart.
            // Enemy 0 stands at x -13.5, z 30 and enemy 19 at x 13.5, z 36.
            o.GetTransform().SetPosition(
                {static_cast<float>(i % 10) * 3 - 13.5f, 0, 30.0f + 6 * static_cast<float>(i / 10)});
            auto& collider = o.AddComponent<engine::BoxCollider>();
            collider.SetSize({1.1f, 1.8f, 1.1f});
            collider.SetCenter({0, 0.9f, 0});
            auto& animator = o.AddComponent<engine::Animator>();
            animator.SetController(controller);
            auto& facade = o.AddComponent<game::UnitAnimator>();
            facade.SetAnimator(&animator);
            engine::GameObject& point = engine.CreateObject("Point", &o);
            // The point and the weapon sit at negative z, on the side facing the warriors, who are
            // created at z = 0.
            point.GetTransform().SetLocalPosition({0, 0, -1.5f});
            engine::GameObject& weaponObject = engine.CreateObject("Weapon", &o);
            weaponObject.GetTransform().SetLocalPosition({0, 1, -1.5f});
            auto& weaponCollider = weaponObject.AddComponent<engine::BoxCollider>();
            weaponCollider.SetTrigger(true);
            auto& weapon = weaponObject.AddComponent<game::EnemyWeapon>();
            weapon.Collider = &weaponCollider;
            auto& enemy = o.AddComponent<game::Enemy>();
            // Against a warrior damage of 4 this would take 2.5e11 hits to use up, so the enemy
            // count holds steady however long the benchmark runs.
            enemy.Health = 1e12;
            enemy.Animator = &facade;
            enemy.Collider = &collider;
            enemy.Point = &point.GetTransform();
            enemy.Weapon = &weapon;
            battle.Enemies.emplace_back(&enemy);
        });
    }

    // Sends new warriors from the shop until 30 are alive.
    void TopUp() {
        const engine::Template* unit = store.FindTemplate("Templates/Units/Warrior");
        const engine::Template* body = store.FindTemplate("Templates/Units/WarriorBody_1");
        // The living are counted once and the index then runs on from that number. With 27 alive
        // the loop creates three, at indices 27, 28 and 29; with 30 or more it creates none.
        for (size_t alive = engine.FindObjectsOfType<game::WarriorStateMachine>().size(); alive < kWarriors;
             ++alive) {
            // Spreads warriors over ten places from x = -9 to x = 9. The index wraps at ten, so on
            // the first fill warriors 0, 10 and 20 share a place.
            const float x = static_cast<float>(alive % 10) * 2 - 9;
            engine::GameObject* o =
                instantiator.Instantiate(*unit, level, nullptr, {x, 0, 0}, engine::Quaternion::Identity());
            auto* warrior = o->GetComponent<game::Warrior>();
            warrior->Init(*body);
            warrior->SetOrder(std::make_shared<game::Order>(
                nullptr, 1, std::vector<game::WorkshopType>{game::WorkshopType::Spear}));
            warrior->Damage = 4;
            // Kept as a handle because a whole frame runs before it is used again, and the warrior
            // may be gone by then.
            fresh.emplace_back(o->GetComponent<game::WarriorStateMachine>());
        }
        // The new state machines need a frame to start before SearchEnemy is called on them. This
        // step happens inside TopUp, so it is not part of the measured frames.
        engine.Step(kFrame);
        for (const auto& handle : fresh) {
            // A handle whose object no longer exists gives null and is skipped.
            if (game::WarriorStateMachine* machine = handle.Get())
                machine->SearchEnemy();
        }
        fresh.clear();
    }

    // Members are built in this order and destroyed in reverse. The store needs the content, the
    // instantiator needs the engine and the store, and the container needs the engine, so moving a
    // line can hand a constructor an object that does not exist yet.
    engine::ContentRegistry content;
    engine::Engine engine;
    engine::ResourceStore store{engine::ResourceStore::DefaultRoot(), content};
    engine::TemplateInstantiator instantiator{engine, store};
    engine::Container container{engine};
    game::DataScene data;
    game::BattleEventDataScene battle;
    engine::Context& level = container.CreateContext("Level");
    std::vector<engine::Handle<game::WarriorStateMachine>> fresh;
};

// One frame of a battle in full swing: warriors walking, striking and dying, enemies reacting and
// striking back. The dead are replaced outside the timing.
void BM_BattleFrame(benchmark::State& state) {
    game::BattleCounters::Reset();
    Battle b;
    b.TopUp();
    // Runs 1200 frames, 20 simulated seconds, so that the warriors have crossed the field and
    // timing starts in the middle of the fight.
    for (int i = 0; i < 60 * 20; ++i)
        b.engine.Step(kFrame);
    int frames = 0;
    for (auto _ : state) {
        b.engine.Step(kFrame);
        // Tops up once per simulated second. Between top-ups the number of warriors may fall below
        // 30, so frames are measured under a slightly varying load.
        if (++frames % 60 == 0) {
            state.PauseTiming();
            b.TopUp();
            state.ResumeTiming();
        }
    }
    // Counted since the reset at the top of this function, so deaths during the warm-up are
    // included.
    state.counters["deaths"] = game::BattleCounters::WarriorDeaths;
    // The number alive at the end shows whether the measured frames really had a full field.
    state.counters["warriors"] =
        static_cast<double>(b.engine.FindObjectsOfType<game::WarriorStateMachine>().size());
}
BENCHMARK(BM_BattleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
