/*
 * Checks how products become orderable, how the service draws one at random, and how the level's
 * factory turns a draw into a customer. The first tests build the service by hand; the fixtures
 * resolve it from the level, with workshop spots in the scene and the order list emptied so that
 * each test registers its own products. Rolls are queued before the call that uses them, so a test
 * must push them in the order in which the service draws.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Random.h"
#include "infrastructure/scenes/DataScene.h"
#include "level/WorkshopTestSupport.h"
#include "level/orders/GameData.h"
#include "level/orders/ICustomer.h"
#include "level/orders/Order.h"
#include "level/orders/OrderService.h"
#include "support/LogCapture.h"

using game::DataOrder;
using game::WorkshopType;

namespace {

// Both sword orders end in WorkshopType::Sword, so the second finds its product already listed and
// the first entry stays. The ingot order ends in Ingot, a step the sword also uses, and still gets
// its own entry.
TEST(OrderService, AddOrderMakesAProductOrderableOnce) {
    game::GameData board;
    game::DataScene scene;
    engine::ScriptedRandom random;
    game::OrderService orders(board, scene, random);
    const DataOrder sword{"sword", {WorkshopType::Ingot, WorkshopType::Sword}};
    const DataOrder otherSword{"other", {WorkshopType::Sword}};
    const DataOrder ingot{"ingot", {WorkshopType::Ingot}};

    orders.AddOrder(sword);
    orders.AddOrder(otherSword);
    orders.AddOrder(ingot);

    // Three orders go in and two entries remain. The count is asserted because the Find results
    // below are dereferenced.
    ASSERT_EQ(board.OrderList.Count(), 2u);
    EXPECT_EQ(board.OrderList.Find(WorkshopType::Sword)->Icon, "sword")
        << "the product, not the first step, is the key";
    EXPECT_EQ(board.OrderList.Find(WorkshopType::Ingot)->Icon, "ingot");
}

TEST(OrderService, AnOrderWithoutStepsIsRefusedAndLogged) {
    game::GameData board;
    game::DataScene scene;
    engine::ScriptedRandom random;
    game::OrderService orders(board, scene, random);
    // The capture has to exist before AddOrder runs, as the refusal is logged during that call.
    testsupport::LogCapture log;
    orders.AddOrder(DataOrder{});
    EXPECT_TRUE(board.OrderList.Empty());
    EXPECT_TRUE(log.Contains("an order without production steps"));
}

}  // namespace

namespace {

using engine::ScriptedRandom;

// Two purchase spots, Dagger (2 s) listed first and Ingot (1 s), and a scripted random source.
class OrderDrawTest : public workshoptest::WorkshopFixture {
protected:
    OrderDrawTest() {
        auto source = std::make_unique<ScriptedRandom>();
        // The raw pointer is taken before the move. The engine owns the source afterwards, and the
        // fixture keeps only a borrowed pointer for queueing rolls.
        random = source.get();
        engine.SetRandom(std::move(source));
        MakeSpot(WorkshopType::Dagger, -5);
        MakeSpot(WorkshopType::Ingot, 5);
        // Start from an empty list, so that the weights and counts in a test come only from the
        // products it adds.
        Board().OrderList = {};
    }

    // Tests set ActiveWorkshopType through one call and draw through another, so they rely on the
    // level resolving the same service each time.
    game::OrderService& Orders() { return level.Resolve<game::OrderService>(); }
    // The order has a single step, so the given type is both its first step and its product.
    void Orderable(WorkshopType type, bool armor = false, bool projectile = false) {
        Orders().AddOrder(DataOrder{engine::EnumToString(type), {type}, armor, projectile});
    }

    ScriptedRandom* random = nullptr;
};

TEST_F(OrderDrawTest, TheFastestOrderableProductIsDrawnMostOften) {
    Orderable(WorkshopType::Dagger);
    Orderable(WorkshopType::Ingot);
    // Ingot is faster: it weighs 2/3, Dagger 1/3, whatever the scene order.
    const struct {
        float roll;
        WorkshopType expected;
    } cases[] = {{0.0f, WorkshopType::Ingot},
                 {0.66f, WorkshopType::Ingot},
                 {0.67f, WorkshopType::Dagger},
                 {1.0f, WorkshopType::Dagger}};
    // The rolls sit on both sides of the 2/3 boundary: 0.66 is below 0.667 and gives Ingot, 0.67
    // is past it and gives Dagger. The roll 1.0 checks that the top of the range still lands on
    // the last product.
    for (const auto& c : cases) {
        random->PushFloat(c.roll);
        EXPECT_EQ(Orders().GetOrder(), c.expected) << "roll " << c.roll;
    }
}

// An empty list is reported in two ways: GetOrder returns WorkshopType::None and GetDataOrder
// returns null. With one product listed, the lowest, middle and highest rolls all lead to it.
TEST_F(OrderDrawTest, ASingleOrderableProductIsAlwaysDrawnAndNoneGivesNoOrder) {
    EXPECT_EQ(Orders().GetOrder(), WorkshopType::None);
    EXPECT_EQ(Orders().GetDataOrder(false), nullptr);
    Orderable(WorkshopType::Dagger);
    for (float roll : {0.0f, 0.5f, 1.0f}) {
        random->PushFloat(roll);
        EXPECT_EQ(Orders().GetOrder(), WorkshopType::Dagger) << "roll " << roll;
    }
}

TEST_F(OrderDrawTest, TheItemCountFollowsTheRollThresholds) {
    const struct {
        int roll;
        int items;
    } cases[] = {{0, 1}, {50, 1}, {51, 2}, {80, 2}, {81, 3}, {100, 3}};
    // Each threshold belongs to the lower count: up to 50 gives one item, 51 to 80 two, 81 to 100
    // three. The table tests the last roll of each band and the first of the next.
    for (const auto& c : cases) {
        random->PushInt(c.roll);
        EXPECT_EQ(Orders().GetOrderCount(), c.items) << "roll " << c.roll;
    }
}

TEST_F(OrderDrawTest, AFavouriteProductDominatesAndAnotherSurvivesOnlyAHighRoll) {
    Orderable(WorkshopType::Dagger);
    Orderable(WorkshopType::Ingot);
    Orders().ActiveWorkshopType = WorkshopType::Dagger;
    // Ingot drawn, roll 90: drawn again; Dagger drawn, roll 0: the favourite is kept.
    random->PushFloat(0);
    // 90 is the highest roll that still rejects a product other than the favourite; 91 below is
    // the first that lets it through.
    random->PushInt(90);
    random->PushFloat(1);
    // Drawing the favourite uses up an int roll as well, and even 0, which would reject Ingot,
    // keeps it.
    random->PushInt(0);
    EXPECT_EQ(Orders().GetDataOrder(false)->Type(), WorkshopType::Dagger);
    // Ingot drawn, roll 91: it survives.
    random->PushFloat(0);
    random->PushInt(91);
    EXPECT_EQ(Orders().GetDataOrder(false)->Type(), WorkshopType::Ingot);
    // Empty queues prove the number of draws: the first order took two float and int pairs, the
    // second took one. A missing or extra redraw would leave rolls behind or shift the later ones.
    EXPECT_EQ(random->PendingFloats() + random->PendingInts(), 0u);
}

// The favourite is not in the list, so no draw can match it. The redraws must stop after kMaxDraws
// and hand back the last product instead of looping on or returning null.
TEST_F(OrderDrawTest, AFavouriteThatCannotBeOrderedStillGivesAnOrder) {
    Orderable(WorkshopType::Ingot);
    Orders().ActiveWorkshopType = WorkshopType::Sword;
    for (int i = 0; i < game::OrderService::kMaxDraws; ++i)
        random->PushInt(0);
    const DataOrder* order = Orders().GetDataOrder(false);
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(order->Type(), WorkshopType::Ingot);
}

// HasWeapons and the weapon draw use different tests. Ingot is a projectile but not armour, so
// HasWeapons is true, yet the draw refuses both products and returns null with a log line.
TEST_F(OrderDrawTest, AWeaponOnlyDrawSkipsProjectilesAndArmourAndGivesUpWithoutAWeapon) {
    Orderable(WorkshopType::Ingot, false, true);
    Orderable(WorkshopType::Dagger, true);
    // Armour is no weapon while a non-armour product is orderable, even a projectile.
    EXPECT_TRUE(Orders().HasWeapons());
    testsupport::LogCapture log;
    EXPECT_EQ(Orders().GetDataOrder(true), nullptr);
    EXPECT_TRUE(log.Contains("no orderable product is a weapon"));

    // The list is emptied first because AddOrder keeps an existing entry; otherwise Dagger would
    // stay registered as armour.
    Board().OrderList = {};
    Orderable(WorkshopType::Dagger);
    Orderable(WorkshopType::Ingot, false, true);
    random->PushFloat(0);  // Ingot, a projectile: drawn again
    random->PushFloat(1);  // Dagger
    EXPECT_EQ(Orders().GetDataOrder(true)->Type(), WorkshopType::Dagger);
}

// HasWeapons is false here while GetDataOrder(true) still returns an order. A caller that must not
// receive armour therefore has to ask HasWeapons first.
TEST_F(OrderDrawTest, ALevelOfArmourOnlyHasNoWeapons) {
    Orderable(WorkshopType::Dagger, true);
    EXPECT_FALSE(Orders().HasWeapons());
    // With nothing else to sell, armour counts as a weapon.
    EXPECT_EQ(Orders().GetDataOrder(true)->Type(), WorkshopType::Dagger);
}

}  // namespace

namespace {

// A customer body that keeps what the factory hands it.
class CustomerProbe : public game::UnitBase, public game::ICustomer {
public:
    void SetOrder(std::shared_ptr<game::Order> o) override { order = std::move(o); }
    void SetNextOrder(std::shared_ptr<game::Order> o) override { next = std::move(o); }
    // Both stay null until the factory sets them, so a null next means that no second order was
    // handed over.
    std::shared_ptr<game::Order> order, next;
};

// Gives the fixture two unit kinds, Customer and Warrior, whose bodies are both a CustomerProbe.
// For Customer, the record's Template "T/Customer" leads to T/Customer.template.json, and the
// template's name becomes the object name by which the tests tell the kinds apart.
void WriteCustomerUnits(testsupport::TempFolder& dir, engine::ContentRegistry& registry) {
    // The registered name must equal the component type written into the templates below.
    registry.components.Register<CustomerProbe>("CustomerProbe");
    dir.Write("StaticData/Units/_manifest.json", R"(["Customer", "Warrior"])");
    for (const char* unit : {"Customer", "Warrior"}) {
        dir.Write(std::string("StaticData/Units/") + unit + ".json",
                  std::string(R"({"$type": "DataUnit", "Type": ")") + unit + R"(", "Template": "T/)" + unit +
                      R"("})");
        dir.Write(std::string("T/") + unit + ".template.json",
                  std::string(R"({"name": ")") + unit + R"(", "components": [{"type": "CustomerProbe"}]})");
    }
}

// The level's factory over the two spots, with an enter point at (0, 0, -8).
class CustomerFactoryTest : public workshoptest::WorkshopFixture {
protected:
    CustomerFactoryTest() : WorkshopFixture(WriteCustomerUnits) {
        auto source = std::make_unique<ScriptedRandom>();
        random = source.get();
        engine.SetRandom(std::move(source));
        MakeSpot(WorkshopType::Dagger, -5);
        MakeSpot(WorkshopType::Ingot, 5);
        Board().OrderList = {};
        engine::GameObject& enter = engine.CreateObject("EnterPoint");
        enter.GetTransform().SetPosition({0, 0, -8});
        // The factory takes the arrival place from the scene data, so this is set before a test
        // asks for a customer.
        data.EnterPoint = engine::Handle<engine::Transform>(enter.GetTransform());
    }

    game::GameFactory& Factory() { return level.Resolve<game::GameFactory>(); }
    game::OrderService& Orders() { return level.Resolve<game::OrderService>(); }
    // Gives null for a null unit and also for a body of another class, so one null check in a test
    // covers both.
    static CustomerProbe* Probe(game::UnitBase* unit) { return dynamic_cast<CustomerProbe*>(unit); }

    ScriptedRandom* random = nullptr;
};

TEST_F(CustomerFactoryTest, ACustomerComesInAtTheEnterPointWithTheDrawnOrder) {
    // The steps run from Ingot to Dagger, so the customer's order must name Dagger, the last one.
    Orders().AddOrder(DataOrder{"", {WorkshopType::Ingot, WorkshopType::Dagger}});
    random->PushInt(81);  // three items
    CustomerProbe* customer = Probe(Factory().CreateLevelCustomer());
    ASSERT_NE(customer, nullptr);
    EXPECT_EQ(customer->GetGameObject().Name(), "Customer");
    EXPECT_EQ(customer->GetTransform().Position(), engine::Vector3(0, 0, -8));
    ASSERT_NE(customer->order, nullptr);
    EXPECT_EQ(customer->order->Count, 3);
    EXPECT_EQ(customer->order->GetWorkshopType(), WorkshopType::Dagger);
    EXPECT_EQ(customer->next, nullptr);
}

TEST_F(CustomerFactoryTest, WithNothingOrderableNoCustomerIsMadeAndOneLineIsLogged) {
    testsupport::LogCapture log;
    EXPECT_EQ(Factory().CreateLevelCustomer(), nullptr);
    // Counting the errors, and not just searching for the text, also catches a second message
    // about the same failure.
    EXPECT_EQ(log.Count(engine::LogType::Error), 1u);
    EXPECT_TRUE(log.Contains("nothing can be ordered in this level"));
    // A null result alone would not show a body that was created and then left in the scene.
    EXPECT_TRUE(engine.FindObjectsOfType<CustomerProbe>().empty());
}

// The Battle game type makes the factory pick Warrior. The armour order goes into order; a weapon
// order is added in next only if a non-armour product is listed.
TEST_F(CustomerFactoryTest, AWarriorOrderingArmourAlsoCarriesAWeaponOrderWhenTheLevelSellsOne) {
    data.GameType = game::GameType::Battle;
    Orders().AddOrder(DataOrder{"", {WorkshopType::Ingot}, true});
    random->PushFloat(0);  // Ingot, armour
    CustomerProbe* alone = Probe(Factory().CreateLevelCustomer());
    ASSERT_NE(alone, nullptr);
    EXPECT_EQ(alone->GetGameObject().Name(), "Warrior")
        << "a record without a battle form keeps the default kind";
    EXPECT_EQ(alone->order->Count, 1);
    EXPECT_EQ(alone->next, nullptr) << "only armour is sold";

    Orders().AddOrder(DataOrder{"", {WorkshopType::Dagger}});
    // The first float picks the main order and the second the weapon order. Ingot takes the low
    // end of the range and Dagger the high end, so 0 and 1 select them in turn.
    random->PushFloat(0);  // Ingot, armour
    random->PushFloat(1);  // Dagger, the weapon
    CustomerProbe* armed = Probe(Factory().CreateLevelCustomer());
    ASSERT_NE(armed, nullptr);
    EXPECT_EQ(armed->order->GetWorkshopType(), WorkshopType::Ingot);
    ASSERT_NE(armed->next, nullptr);
    EXPECT_EQ(armed->next->GetWorkshopType(), WorkshopType::Dagger);
    EXPECT_EQ(armed->next->Count, 1);
}

}  // namespace
