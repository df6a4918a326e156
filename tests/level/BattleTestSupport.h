/*
 * Provides the fixture that battle tests derive from: a real engine and resource store, a level
 * context with the battle services bound, and helpers that add enemies, build a workshop and
 * advance time. The constructor prepares the scene data first, then binds services, lets a test
 * add its own, starts the level and creates the window root. Services work on the fixture's own
 * data and battle members, so a test changes the level by writing to them. Saved progress is
 * static and therefore shared between tests, which is why it is reset on both sides of each one.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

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
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "infrastructure/bootstrap/RoutineRunner.h"
#include "infrastructure/content/GameContent.h"
#include "infrastructure/factories/GameFactory.h"
#include "infrastructure/input/CameraShakeService.h"
#include "infrastructure/input/InputService.h"
#include "infrastructure/save/SaveLoadService.h"
#include "infrastructure/scenes/DataScene.h"
#include "infrastructure/staticdata/StaticDataService.h"
#include "infrastructure/windows/UIManager.h"
#include "level/battle/BattleEventDataScene.h"
#include "level/battle/BattleService.h"
#include "level/battle/Enemy.h"
#include "level/battle/EnemyHpProgressProvider.h"
#include "level/battle/EnemyWeapon.h"
#include "level/battle/UIHealthBar.h"
#include "level/orders/GameData.h"
#include "level/orders/OrderService.h"
#include "level/units/UnitAnimator.h"
#include "level/wallet/WalletService.h"
#include "level/workshops/WorkShopCreator.h"
#include "level/workshops/WorkshopService.h"
#include "support/LevelWindowBindings.h"

namespace battletest {

// A battle level over the game's own resources, with enemies made here under one "Battle" object:
// each has a 1 x 2 x 1 collider, an animator whose hit reaction lasts 0.5 s and whose strikes last
// 1 s, a point 1.5 in front, a weapon and a health bar whose fill scales. The camera looks down at
// 60 degrees from z -10; the staff spawn at z 2 and the camera may go from z -5 to 51.
class BattleFixture : public ::testing::Test {
protected:
    // These two lengths repeat the clip lengths written in Controller(), so a change to one needs
    // the same change to the other.
    static constexpr float kHitSeconds = 0.5f;
    static constexpr float kStrikeSeconds = 1;

    // `bindMore` binds what a test needs besides the battle level's services, before the level starts.
    explicit BattleFixture(const std::function<void(engine::Context&)>& bindMore = {}) {
        // Storage outlives the fixture, so it is emptied before any service can read progress left
        // by another test.
        game::SaveLoadService::ResetStorage();
        // Content types are registered before any template or record is loaded through the store,
        // which was built around this registry.
        game::RegisterGameContent(registry);
        engine::GameObject& cameraObject = engine.CreateObject("Main Camera");
        cameraObject.GetTransform().SetPosition({0, 20, -5});
        cameraObject.GetTransform().SetEulerAngles({60, 0, 0});
        camera = &cameraObject.AddComponent<engine::Camera>();
        camera->SetOrthographicSize(10);
        data.MainCamera = engine::Handle<engine::Camera>(camera);
        // The camera keeps 1 inside these bounds, so its reachable range is -6 + 1 = -5 up to 52 -
        // 1 = 51. Tests with clamped goals rely on both numbers.
        data.CameraBounds = {-6, 52};
        spawn = &engine.CreateObject("CashierSpawnPoint");
        spawn->GetTransform().SetPosition({0, 0, 2});
        // The camera, bounds and spawn are filled in before the level starts, so that services
        // find a complete scene.
        data.CashierSpawnPoint = engine::Handle<engine::Transform>(spawn->GetTransform());
        battleRoot = &engine.CreateObject("Battle");

        testsupport::BindLevelWindows(level, engine, store, instantiator, data);
        // Binds the fixture's own object instead of letting the container make one, so that tests
        // and services share it.
        level.Bind<game::RoutineRunner>().FromInstance(routines);
        level.Bind<game::WalletService>();
        level.Bind<game::GameData>();
        level.Bind<game::OrderService>().Construct<game::GameData, game::DataScene, engine::Engine>();
        level.Bind<game::InputService>()
            .Construct<game::DataScene, engine::Engine, engine::Optional<game::InputSettings>,
                       engine::Optional<game::WindowsService>>();
        level.Bind<game::GameFactory>()
            .Construct<game::StaticDataService, game::DataScene, engine::Context,
                       engine::TemplateInstantiator>();
        // One service answers under two types: its own and the interface through which upgrade
        // arrows are made.
        level.Bind<game::WorkshopService>()
            .As<game::IUpgradeArrowFactory>()
            .Construct<game::UIManager, game::StaticDataService, game::DataScene>();
        level.Bind<game::CameraShakeService>()
            .Construct<game::DataScene, game::RoutineRunner, engine::Engine>();
        // Services read this very member, so an enemy or target added to its lists, or a changed
        // zone value, takes effect without binding anything again.
        level.Bind<game::BattleEventDataScene>().FromInstance(battle);
        level.Bind<game::EnemyHpProgressProvider>().Construct<game::BattleEventDataScene>();
        level.Bind<game::BattleService>()
            .Construct<game::BattleEventDataScene, game::WorkshopService, game::UIManager, game::DataScene,
                       engine::Engine>();
        // An empty function tests false, so fixtures that need nothing more simply pass no
        // argument. The call has to come before Start to let extra services take part in it.
        if (bindMore)
            bindMore(level);
        level.Start();
        // The root must exist before the containers that hang under it, and both before a test
        // opens a window.
        Ui().CreateUIRoot();
        Ui().CreateContainers();
    }
    ~BattleFixture() override { game::SaveLoadService::ResetStorage(); }

    game::UIManager& Ui() { return level.Resolve<game::UIManager>(); }
    game::BattleService& Service() { return level.Resolve<game::BattleService>(); }
    static game::LocalStorage& Storage() { return game::SaveLoadService::Storage(); }

    // An enemy of class T listed in the battle record, set up by `setup` before it is created.
    template <typename T = game::Enemy>
    T& AddEnemy(const std::string& name, engine::Vector3 at, double health,
                const std::function<void(T&)>& setup = {}) {
        // Filled inside the callback, which runs before Instantiate returns, so the pointer is
        // valid when it is added to the enemy list.
        T* made = nullptr;
        level.Instantiate(
            name,
            [&](engine::GameObject& o) {
                o.GetTransform().SetPosition(at);
                auto& collider = o.AddComponent<engine::BoxCollider>();
                collider.SetSize({1, 2, 1});
                collider.SetCenter({0, 1, 0});
                auto& animator = o.AddComponent<engine::Animator>();
                animator.SetController(Controller());
                auto& facade = o.AddComponent<game::UnitAnimator>();
                facade.SetAnimator(&animator);
                engine::GameObject& point = engine.CreateObject("Point", &o);
                // The point stands at a lower z than the enemy, on the side of the staff. An enemy
                // at z 30 has its point at 28.5, the place that camera tests start their sums
                // from.
                point.GetTransform().SetLocalPosition({0, 0, -1.5f});
                engine::GameObject& weaponObject = engine.CreateObject("Weapon", &o);
                auto& weaponCollider = weaponObject.AddComponent<engine::BoxCollider>();
                // The weapon's collider reports overlaps without blocking movement, unlike the
                // body's collider above.
                weaponCollider.SetTrigger(true);
                auto& weapon = weaponObject.AddComponent<game::EnemyWeapon>();
                weapon.Collider = &weaponCollider;
                engine::GameObject& bar = engine.CreateObject("HealthBar", &o);
                auto& healthBar = bar.AddComponent<game::UIHealthBar>();
                healthBar.TextMesh = &bar.AddComponent<engine::Text>();
                healthBar.Fill = &engine.CreateObject("Fill", &bar).AddComponent<engine::Image>();
                healthBar.UseScale = true;
                // The enemy comes after the parts it refers to, so that each reference below can
                // be set while the object is still being built.
                T& enemy = o.AddComponent<T>();
                enemy.Health = health;
                enemy.Animator = &facade;
                enemy.Collider = &collider;
                enemy.Point = &point.GetTransform();
                enemy.Weapon = &weapon;
                enemy.HealthBar = &healthBar;
                // Runs last, so a test can replace any of the values set above and still have them
                // in place before the enemy starts.
                if (setup)
                    setup(enemy);
                made = &enemy;
            },
            battleRoot);
        // Enemies are listed in the order of the calls. Tie-breaking and the fallback to the last
        // enemy both depend on it.
        battle.Enemies.emplace_back(made);
        return *made;
    }

    // Builds a small controller by hand with the states that enemies play, so that tests know each
    // clip's length. Idle loops; the others end after 0.5 s or 1 s, which lets a test step exactly
    // past a hit or a strike.
    static std::shared_ptr<engine::AnimatorController> Controller() {
        engine::AnimatorControllerRecord record;
        EXPECT_TRUE(engine::ReadJson(R"({"name": "Enemy", "parameters": [{"name": "Up"}],
            "layers": [{"name": "Base", "states": [
                {"name": "Idle", "length": 1, "loop": true},
                {"name": "ApplyDamage", "length": 0.5}, {"name": "Attack", "length": 1},
                {"name": "Attack1", "length": 1}, {"name": "Die", "length": 1},
                {"name": "Gades_destruction1", "length": 0.5}, {"name": "Gades_destruction2", "length": 0.5},
                {"name": "Gades_destruction3", "length": 0.5}]}]})",
                                     record));
        return engine::AnimatorController::FromRecord(record);
    }

    // A purchase spot of the game's own Dagger workshop, built at the start as one bought before.
    void BuildDagger() {
        // A saved level of 1 marks the workshop as bought. It must be written before the spot is
        // created, or the spot would come up as one still for sale.
        Storage().WorkshopData.WorkshopsLevels[game::WorkshopType::Dagger] = 1;
        level.Instantiate("Spot_Dagger", [&](engine::GameObject& o) {
            o.GetTransform().SetPosition({0, 0, 5});
            auto& spot = o.AddComponent<game::WorkShopCreator>();
            spot.Type = game::WorkshopType::Dagger;
            spot.WorkshopTemplate = store.FindTemplate("Templates/Workshops/Workshop");
            spot.WorkshopPresenterTemplate = store.FindTemplate("Templates/Workshops/SlotCrate");
            spot.Points.emplace_back(engine.CreateObject("Slot0", &o).GetTransform());
            // The spot joins the scene's list while it is being built, so it is already known
            // there when the frames below run.
            data.WorkShopBase.emplace_back(&spot);
        });
        // Gives the spot time to put up its workshop; callers ask for the record or the profit
        // straight afterwards.
        Frames(2);
    }

    static const std::string& State(const game::Enemy& enemy) {
        return enemy.Animator->GetAnimator()->CurrentStateName();
    }
    float CameraZ() const { return camera->GetTransform().Position().z; }
    // Moves the camera along z at once and keeps its x and y, without the glide that the service
    // uses.
    void SetCameraZ(float z) {
        engine::Vector3 p = camera->GetTransform().Position();
        p.z = z;
        camera->GetTransform().SetPosition(p);
    }

    // Steps the engine by a fixed time, a sixtieth of a second unless told otherwise, so results
    // do not depend on the speed of the machine.
    void Frames(int n, double seconds = 1.0 / 60) {
        for (int i = 0; i < n; ++i)
            engine.Step(seconds);
    }
    // Rounds to the nearest frame: 0.35 s becomes 21 frames. Plain truncation could lose a frame
    // when the product falls just below a whole number.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }

    // The order of these members matters. The store needs the registry, the instantiator needs the
    // engine and the store, and the container and routines need the engine; destruction runs the
    // other way round.
    engine::ContentRegistry registry;
    engine::Engine engine;
    engine::ResourceStore store{engine::ResourceStore::DefaultRoot(), registry};
    engine::TemplateInstantiator instantiator{engine, store};
    engine::Container container{engine};
    game::RoutineRunner routines{engine};
    game::DataScene data;
    game::BattleEventDataScene battle;
    engine::Camera* camera = nullptr;
    engine::GameObject* spawn = nullptr;
    engine::GameObject* battleRoot = nullptr;
    // A reference into the container, so it must be declared after it.
    engine::Context& level = container.CreateContext("Level");
};

}  // namespace battletest
