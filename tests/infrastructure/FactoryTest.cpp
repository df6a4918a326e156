/*
 * Checks how units are built from templates, placed in a level and injected with services before
 * they wake. The fixture's constructor writes templates and static data to a temporary folder and
 * registers the unit component under the name used there. Factory() then lays out the scene, binds
 * the services, starts the context and resolves the factory, so a test calls it before making
 * anything. Units record at Awake what they already had, and add to one Counter held by the level
 * context. That record shows whether pose and injection came in the required order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/di/Container.h"
#include "engine/resources/ResourceStore.h"
#include "engine/resources/TemplateInstantiator.h"
#include "engine/runtime/Engine.h"
#include "infrastructure/factories/GameFactory.h"
#include "infrastructure/helpers/InfrastructureComponents.h"
#include "infrastructure/scenes/DataScene.h"
#include "infrastructure/staticdata/AssetProvider.h"
#include "infrastructure/staticdata/StaticDataService.h"
#include "level/orders/OrderPoint.h"
#include "level/units/UnitBase.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace {

using engine::Quaternion;
using engine::Vector3;
using game::GameFactory;

// Bound in the level context, so a unit can reach it only when it was injected from that context.
// Units made by one context add to the same count.
struct Counter {
    int made = 0;
};

// The root of the test's unit templates: notes where it woke and whether it was injected first.
class UnitBody : public game::UnitBase {
public:
    // Keeps only a pointer to the context's Counter. It stays null for a unit that was never
    // injected, and Awake turns that into injectedBeforeAwake.
    void Inject(const engine::Resolver& r) override { counter = r.TryResolve<Counter>(); }
    Vector3 awakePosition;
    bool injectedBeforeAwake = false;

protected:
    // Copies the position at this moment instead of reading it later, because a pose applied after
    // waking would leave the final transform correct and go unnoticed.
    void Awake() override {
        awakePosition = GetTransform().Position();
        injectedBeforeAwake = counter != nullptr;
        if (counter)
            ++counter->made;
    }

private:
    Counter* counter = nullptr;
};

// A unit body that the test templates do not carry.
class Elsewhere : public game::UnitBase {};

// Compares each axis with an absolute tolerance, since positions and directions pass through float
// rotations and seldom come out exact. The text names the unit when one call in a loop fails.
void ExpectNear(Vector3 a, Vector3 b, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, 1e-4) << what;
    EXPECT_NEAR(a.y, b.y, 1e-4) << what;
    EXPECT_NEAR(a.z, b.z, 1e-4) << what;
}

// A level with three order points at x = 1, 2, 3 facing 10, 20 and 30 degrees, the cashier spawn
// point at (0, 0, 2), and unit templates for the cashier and the player.
class FactoryTest : public ::testing::Test {
protected:
    // The record's Template path leaves out the .template.json ending that the file on disk
    // carries. Only Cashier and Player get records; the test for a missing record depends on
    // Investor having none.
    FactoryTest() {
        for (const char* unit : {"Cashier", "Player"}) {
            dir.Write(std::string("Templates/Units/") + unit + ".template.json",
                      std::string(R"({"name": ")") + unit + R"(", "components": [{"type": "UnitBody"}]})");
        }
        dir.Write("StaticData/Units/_manifest.json", R"(["Cashier", "Player"])");
        dir.Write("StaticData/Units/Cashier.json",
                  R"({"$type": "DataUnit", "Type": "Cashier", "Template": "Templates/Units/Cashier"})");
        dir.Write("StaticData/Units/Player.json",
                  R"({"$type": "DataUnit", "Type": "Player", "Template": "Templates/Units/Player"})");
        // The name must equal the "type" string in the templates written above.
        registry.components.Register<UnitBody>("UnitBody");
        game::RegisterInfrastructureComponents(registry);
    }

    // Counters stand their cashier at a child one unit in front, turned about.
    GameFactory& Factory(int orderPoints = 3, bool counters = false) {
        // The scene data is filled completely before it is bound, because binding moves it into
        // the context and leaves this pointer empty.
        auto data = std::make_unique<game::DataScene>();
        engine::GameObject& spawn = engine.CreateObject("CashierSpawnPoint");
        spawn.GetTransform().SetPosition({0, 0, 2});
        data->CashierSpawnPoint = engine::Handle<engine::Transform>(spawn.GetTransform());
        for (int i = 1; i <= orderPoints; ++i) {
            engine::GameObject& p = engine.CreateObject("OrderPoint" + std::to_string(i));
            p.GetTransform().SetPosition({static_cast<float>(i), 0, 0});
            p.GetTransform().SetRotation(Quaternion::Euler(0, 10.0f * i, 0));
            // A plain point has no separate place for the cashier, so the cashier is expected at
            // the point's own position and facing.
            if (!counters) {
                data->OrderPoint.emplace_back(&p.AddComponent<game::Point>());
                continue;
            }
            auto& counter = p.AddComponent<game::OrderPoint>();
            // The stand is a child of the counter, so its offset and turn are relative to it.
            // Counter 3 faces 30 degrees and its stand therefore faces 210.
            engine::GameObject& stand = engine.CreateObject("CashierPos", &p);
            stand.GetTransform().SetLocalPosition({0, 0, 1});
            stand.GetTransform().SetLocalEulerAngles({0, 180, 0});
            counter._cashierPos = engine::Handle<engine::Transform>(stand.GetTransform());
            data->OrderPoint.emplace_back(&counter);
        }
        // Bindings come before Start and resolving after it. The store and the instantiator are
        // fixture members handed over as existing objects, while the scene data passes its
        // ownership to the context. The types given to Construct are the services passed to the
        // built object.
        level.Bind<Counter>();
        level.Bind<engine::ResourceStore>().FromInstance(store);
        level.Bind<engine::TemplateInstantiator>().FromInstance(instantiator);
        level.Bind<game::DataScene>().FromInstance(std::move(data));
        level.Bind<game::StaticDataService>().Construct<engine::ResourceStore>();
        level.Bind<GameFactory>()
            .Construct<game::StaticDataService, game::DataScene, engine::Context,
                       engine::TemplateInstantiator>();
        level.Start();
        return level.Resolve<GameFactory>();
    }

    // Members are constructed in this order and destroyed in reverse. The store needs the folder
    // and registry, the instantiator needs the engine and store, and the context needs the
    // container, so each must stay below what it uses.
    testsupport::TempFolder dir;
    engine::ContentRegistry registry;
    engine::Engine engine;
    engine::ResourceStore store{dir.Path(), registry};
    engine::TemplateInstantiator instantiator{engine, store};
    engine::Container container{engine};
    engine::Context& level = container.CreateContext("Level");
};

TEST_F(FactoryTest, ThePlayerStandsByTheSpawnPointAndCashiersTakeTheOrderPointsFromTheLastBackwards) {
    GameFactory& factory = Factory(3);
    // The two-number offset is applied on x and z: the spawn point (0, 0, 2) plus (1.5, -1) gives
    // (1.5, 0, 1).
    UnitBody* player = factory.CreatePlayer<UnitBody>({1.5f, -1}, Quaternion::Euler(0, 90, 0));
    ASSERT_NE(player, nullptr);
    ExpectNear(player->GetTransform().Position(), {1.5f, 0, 1}, "player");
    EXPECT_EQ(player->GetGameObject().Name(), "Player");

    // The factory counts its cashiers, so the order of the calls decides the points: the first
    // gets point 3, the second point 2 and the third point 1.
    for (int point : {3, 2, 1}) {
        UnitBody* cashier = factory.CreateCashier<UnitBody>();
        ASSERT_NE(cashier, nullptr);
        const std::string what = "cashier at point " + std::to_string(point);
        ExpectNear(cashier->GetTransform().Position(), {static_cast<float>(point), 0, 0}, what);
        ExpectNear(cashier->GetTransform().Forward(),
                   Quaternion::Euler(0, 10.0f * point, 0) * Vector3::Forward(), what);
        // The pose is there before the unit wakes, and its services before that.
        ExpectNear(cashier->awakePosition, cashier->GetTransform().Position(), what);
        EXPECT_TRUE(cashier->injectedBeforeAwake) << what;
    }
    // One player and three cashiers woke with the same Counter, which makes 4.
    EXPECT_EQ(level.Resolve<Counter>().made, 4);
}

TEST_F(FactoryTest, CashiersStandAtTheirCountersCashierPosition) {
    GameFactory& factory = Factory(3, true);
    for (int point : {3, 2}) {
        UnitBody* cashier = factory.CreateCashier<UnitBody>();
        ASSERT_NE(cashier, nullptr);
        const Quaternion facing = Quaternion::Euler(0, 10.0f * point, 0);
        const std::string what = "cashier at counter " + std::to_string(point);
        // The stand's offset has to be turned by the counter's facing before it is added. Adding
        // (0, 0, 1) unturned would miss the stand of a counter that faces 20 or 30 degrees.
        ExpectNear(cashier->GetTransform().Position(),
                   Vector3(static_cast<float>(point), 0, 0) + facing * Vector3(0, 0, 1), what);
        ExpectNear(cashier->GetTransform().Forward(),
                   facing * Quaternion::Euler(0, 180, 0) * Vector3::Forward(), what);
    }
}

TEST_F(FactoryTest, StaffBeyondTheOrderPointsStandAtTheLastOneWithALinePerCashier) {
    GameFactory& factory = Factory(2);
    // These two cashiers use up both order points. The log capture starts after them, so the two
    // warnings counted below belong to the extra cashiers alone.
    factory.CreateCashier<UnitBody>();
    factory.CreateCashier<UnitBody>();
    testsupport::LogCapture log;
    for (int extra = 0; extra < 2; ++extra) {
        UnitBody* cashier = factory.CreateCashier<UnitBody>();
        ASSERT_NE(cashier, nullptr);
        // Both extras share point 2, the last in the list, and not point 1, which was handed out
        // most recently.
        ExpectNear(cashier->GetTransform().Position(), {2, 0, 0}, "extra cashier");
    }
    EXPECT_EQ(log.Count(engine::LogType::Warning), 2u);
    EXPECT_TRUE(log.Contains("cashier 3 has no order point of its own (2 in the scene)"));
}

TEST_F(FactoryTest, ASceneWithoutOrderPointsStillMakesItsCashier) {
    GameFactory& factory = Factory(0);
    testsupport::LogCapture log;
    UnitBody* cashier = factory.CreateCashier<UnitBody>();
    ASSERT_NE(cashier, nullptr);
    // With no points the cashier falls back to the origin, not to the cashier spawn point at z =
    // 2.
    ExpectNear(cashier->GetTransform().Position(), {0, 0, 0}, "cashier");
    EXPECT_TRUE(log.Contains("the scene has none"));
}

TEST_F(FactoryTest, ACashierAtAPositionHasNoRotation) {
    // Three order points exist here, yet the given position wins and the facing stays at identity
    // instead of the last point's 30 degrees.
    UnitBody* cashier = Factory().CreateCashier<UnitBody>({4, 0, -3});
    ASSERT_NE(cashier, nullptr);
    ExpectNear(cashier->GetTransform().Position(), {4, 0, -3}, "cashier");
    ExpectNear(cashier->GetTransform().Forward(), Vector3::Forward(), "cashier");
}

TEST_F(FactoryTest, AMissingUnitRecordOrComponentGivesNoneAndAnError) {
    GameFactory& factory = Factory();
    testsupport::LogCapture log;
    // Investor fails at the lookup of its record, before a template is involved. The second call
    // below finds the Cashier template but no Elsewhere component on it. Both end in null with an
    // error of their own.
    EXPECT_EQ(factory.CreateInvestor({0, 0, 0}), nullptr);
    EXPECT_TRUE(log.Contains("no unit template for Investor"));
    EXPECT_EQ(factory.CreateCashier<Elsewhere>({0, 0, 0}), nullptr);
    EXPECT_TRUE(log.Contains("'Cashier' has no component of the asked type"));
}

TEST_F(FactoryTest, LevelObjectsComeFromTheCallersTemplates) {
    GameFactory& factory = Factory();
    engine::GameObject& parent = engine.CreateObject("Workshops");
    parent.GetTransform().SetPosition({10, 0, 0});
    // The Cashier template serves for both the tip jar and the enemy, which shows that these calls
    // use the template passed in and not a unit record.
    const engine::Template* t = store.FindTemplate("Templates/Units/Cashier");
    ASSERT_NE(t, nullptr);
    UnitBody* jar =
        factory.CreateTipJar<UnitBody>(*t, {12, 0, 1}, Quaternion::Identity(), &parent.GetTransform());
    ASSERT_NE(jar, nullptr);
    EXPECT_EQ(jar->GetGameObject().Parent(), &parent);
    // The position is given in world space even with a parent: 12 less the parent's 10 leaves a
    // local x of 2.
    ExpectNear(jar->GetTransform().Position(), {12, 0, 1}, "jar");
    ExpectNear(jar->GetTransform().LocalPosition(), {2, 0, 1}, "jar");
    UnitBody* enemy = factory.CreateEnemy<UnitBody>(*t, {0, 0, 5}, Quaternion::Identity());
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(enemy->GetGameObject().Parent(), nullptr);
}

TEST_F(FactoryTest, TheAssetProviderInstantiatesThroughItsContext) {
    // Called for its side effects: it binds Counter and starts the level that the provider is
    // given. Without that binding the unit would wake with a null counter.
    Factory();
    game::AssetProvider assets(level, instantiator);
    engine::GameObject& parent = engine.CreateObject("Root");
    UnitBody* unit =
        assets.InstantiateForComponent<UnitBody>("Templates/Units/Player", {1, 2, 3}, &parent.GetTransform());
    ASSERT_NE(unit, nullptr);
    EXPECT_TRUE(unit->injectedBeforeAwake);
    EXPECT_EQ(unit->GetGameObject().Parent(), &parent);
    ExpectNear(unit->awakePosition, {1, 2, 3}, "player");
    // An unknown path gives null from both forms, so callers have to check the result.
    EXPECT_EQ(assets.Instantiate("Templates/Nowhere"), nullptr);
    EXPECT_EQ(assets.InstantiateForComponent<UnitBody>("Templates/Nowhere", {0, 0, 0}), nullptr);
}

}  // namespace
