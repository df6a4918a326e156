/*
 * Follows an order across a counter: it is placed and waits, is taken and split into single items,
 * is paid item by item, and at the end frees the counter or makes way for a second order. The
 * tests drive OrderPoint directly, with a fake cashier carrying the money and fake skills deciding
 * on tips, and watch the board's lists, the wallet and the recorded events. The tip jar, the
 * carried item with its label and the coin effect's clean-up are tested here too.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/ParticleSystem.h"
#include "engine/core/Random.h"
#include "level/WorkshopTestSupport.h"
#include "level/orders/DestroyMoney.h"
#include "level/orders/ICashier.h"
#include "level/orders/ISkillValues.h"
#include "level/orders/ItemPoint.h"
#include "level/orders/Order.h"
#include "level/orders/OrderComponents.h"
#include "level/orders/OrderPoint.h"
#include "level/orders/ServedCounter.h"
#include "level/orders/TipJar.h"
#include "level/widgets/OrderMoneyWidget.h"
#include "online/leaderboard/LeaderboardTaskEvents.h"
#include "support/LogCapture.h"

using game::Order;
using game::OrderPoint;
using game::SkillType;
using game::WorkshopType;
using testing::ElementsAre;

namespace {

// Answers from a map that each test fills. A missing key gives nullopt, which is not the same as a
// skill owned with the value 0, and the tip tests use both.
class FakeSkills : public game::ISkillValues {
public:
    std::optional<float> SkillValue(SkillType skill) const override {
        const auto found = owned.find(skill);
        return found == owned.end() ? std::nullopt : std::optional<float>(found->second);
    }
    std::map<SkillType, float> owned;
};

// Stands in for whoever brings an item to the counter, with the money carried. Tests pass
// temporaries, so one lives only for the duration of the OrderComplete call.
struct FakeCashier : game::ICashier {
    explicit FakeCashier(double m) : money(m) {}
    double CurrentMoney() const override { return money; }
    double money;
};

// Counters made in a context of their own under the level, where the owned skills are bound; the
// level's workshop service makes the money labels. Gold starts at 100 and draws are scripted.
class OrderPointTest : public workshoptest::WorkshopFixture {
protected:
    OrderPointTest() {
        game::RegisterOrderComponents(registry);
        // The counter's fields name its own children and the path of the jar's template, so T/Jar
        // must be written as well. The jar's percent of 5 is the share the tip test works with.
        dir.Write("T/Counter.template.json", R"({"name": "Counter", "components": [
            {"type": "OrderPoint", "fields": {"customerPos": {"object": "Customer"},
              "cashierPos": {"object": "Cashier"}, "tipJar": {"template": "T/Jar"}}}],
          "children": [{"name": "Customer", "transform": {"position": [0, 0, -1]}},
                       {"name": "Cashier", "transform": {"position": [0, 0, 1], "rotation": [0, 180, 0]}}]})");
        dir.Write("T/Jar.template.json", R"({"name": "Jar", "components": [
            {"type": "TipJar", "fields": {"percent": 5}}, {"type": "BoxCollider"}]})");
        dir.Write("T/Item.template.json", R"({"name": "Item"})");
        auto source = std::make_unique<engine::ScriptedRandom>();
        // The engine takes ownership in the next statement; the pointer is kept so that tests can
        // queue rolls.
        random = source.get();
        engine.SetRandom(std::move(source));
        // Bound before Start, so counters made in this context find the fake skills.
        counters.Bind<game::ISkillValues>().FromInstance(skills);
        counters.Start();
        // Set before the subscription, so gold records payments only.
        Storage().MoneyData.Money = 100;
        subs += Wallet().MoneyChanged().Subscribe([this](double v) { gold.push_back(v); });
    }
    // Drops the callbacks while the vectors they write to still exist.
    ~OrderPointTest() override { subs.Clear(); }

    game::WalletService& Wallet() { return level.Resolve<game::WalletService>(); }

    OrderPoint& MakeCounter(engine::Vector3 position = {}) {
        // Instantiated in the counters context and not in the level, because that is where the
        // skills are bound.
        engine::GameObject* o = instantiator.Instantiate(*store.FindTemplate("T/Counter"), counters, nullptr,
                                                         position, engine::Quaternion::Identity());
        return *o->GetComponent<OrderPoint>();
    }
    // A counter taken by a customer who placed the order.
    OrderPoint& Placed(std::shared_ptr<Order> order) {
        OrderPoint& point = MakeCounter();
        point.GiveOrder(std::move(order));
        return point;
    }
    static std::shared_ptr<Order> Ordered(int count, WorkshopType product = WorkshopType::Dagger) {
        // count is the number of items the customer wants, and the last step is the product
        // reported when the order is finished.
        return std::make_shared<Order>(nullptr, count,
                                       std::vector<WorkshopType>{WorkshopType::Ingot, product});
    }
    // The board's OrderPoints list holds the free counters, so being in it is what free means
    // here. The comparison is by address.
    bool IsFree(const OrderPoint& point) {
        for (const auto& p : Board().OrderPoints)
            if (p.Get() == &point)
                return true;
        return false;
    }
    // Notes the point's events, the league reports and whether the point was free at each moment.
    void Watch(OrderPoint& point) {
        subs += point.OrderCompleted().Subscribe(
            [this](int left) { events.push_back("completed " + std::to_string(left)); });
        // The board and the sum are read inside the handler, so the text records the state at that
        // moment and not after OrderComplete returns. point is captured by reference and must
        // still exist when the event fires.
        subs += point.AllOrdersCompleted().Subscribe([this, &point](int left, WorkshopType product) {
            events.push_back("all " + std::to_string(left) + " " + engine::EnumToString(product) +
                             (IsFree(point) ? " free" : " taken") + " summ " +
                             std::to_string(static_cast<int>(point.MoneySumm())));
        });
        subs += point.Increased().Subscribe([this] { events.push_back("increased"); });
        // This event is static and belongs to no single counter, so it would also note reports
        // caused by others.
        subs += game::LeaderboardTaskEvents::OnTaskUpgraded().Subscribe(
            [this](game::SubTaskId kind, double score) {
                events.push_back("task " + engine::EnumToString(kind) + " " +
                                 std::to_string(static_cast<int>(score)));
            });
    }

    engine::Context& counters = container.CreateContext("Counters", &level);
    FakeSkills skills;
    engine::ScriptedRandom* random = nullptr;
    std::vector<std::string> events;
    std::vector<double> gold;
    engine::SubscriptionBag subs;
};

TEST_F(OrderPointTest, AtTheLevelsStartEveryCounterAmongTheScenesPointsIsFreeInTheirOrder) {
    OrderPoint& first = MakeCounter();
    OrderPoint& second = MakeCounter();
    engine::GameObject& plain = engine.CreateObject("Plain");
    // The counters are listed against their order of creation, with a plain point and an empty
    // handle between them, so the result can only follow the list.
    std::vector<engine::Handle<game::Point>> points{
        engine::Handle<game::Point>(&second),
        engine::Handle<game::Point>(&plain.AddComponent<game::Point>()),
        {},
        engine::Handle<game::Point>(&first)};
    // Emptied first, so the entries checked below can only have come from InitAll.
    Board().OrderPoints.clear();
    OrderPoint::InitAll(points);
    ASSERT_EQ(Board().OrderPoints.size(), 2u) << "plain points and gone ones are not counters";
    EXPECT_EQ(Board().OrderPoints[0].Get(), &second);
    EXPECT_EQ(Board().OrderPoints[1].Get(), &first);
}

TEST_F(OrderPointTest, APlacedOrderWaitsAndTakingItGivesOneAcceptedOrderPerItem) {
    OrderPoint& first = Placed(Ordered(1));
    OrderPoint& second = Placed(Ordered(3));
    ASSERT_EQ(Board().WaitOrders.size(), 2u);
    EXPECT_EQ(Board().WaitOrders.back()->OrderPoint.Get(), &second) << "the later order is taken first";
    EXPECT_EQ(Board().WaitOrders.front()->OrderPoint.Get(), &first);

    int taken = 0;
    subs += second.OrderTaken().Subscribe([&] { ++taken; });
    second.TakeOrder();
    EXPECT_EQ(taken, 1);
    ASSERT_EQ(Board().AcceptOrders.size(), 3u);
    // Every copy keeps the counter and the full list of steps, so each item can be made and
    // delivered by itself.
    for (const auto& item : Board().AcceptOrders) {
        EXPECT_NE(item, second.CurrentOrder()) << "each item is its own copy";
        EXPECT_EQ(item->OrderPoint.Get(), &second);
        EXPECT_THAT(item->OrdersType, ElementsAre(WorkshopType::Ingot, WorkshopType::Dagger));
    }
}

TEST_F(OrderPointTest, ThreeItemsArePaidOneByOneAndTheCustomerIsServedAfterTheLast) {
    Wallet().Multiplier = 2;
    OrderPoint& point = Placed(Ordered(3));
    Watch(point);
    point.TakeOrder();
    // The count is static and could carry over from earlier customers.
    game::ServedCounter::Reset();
    for (double carried : {10.0, 20.0, 30.0})
        point.OrderComplete(FakeCashier(carried));
    EXPECT_EQ(game::ServedCounter::Served, 1) << "one customer, however many items";

    // Starting from 100: 10 * 2 gives 120, 20 * 2 gives 160 and 30 * 2 gives 220. The counter's
    // own sum leaves the boost out: 10 + 20 + 30 = 60.
    EXPECT_THAT(gold, ElementsAre(120, 160, 220)) << "each carried amount times the money boost";
    EXPECT_THAT(events, ElementsAre("completed 2", "completed 1", "all 0 Dagger taken summ 60", "increased",
                                    "task ServiceCustomer 0"))
        << "the handlers run before the point is freed; the sum holds the last payment";
    EXPECT_TRUE(IsFree(point));
    EXPECT_EQ(point.CurrentOrder(), nullptr);
    EXPECT_EQ(point.MoneySumm(), 0);
}

TEST_F(OrderPointTest, ASecondOrderKeepsThePointAndItsSumGrows) {
    OrderPoint& point = Placed(Ordered(1, WorkshopType::Dagger));
    point.NextOrder = Ordered(1, WorkshopType::Ingot);
    // Kept because the counter clears NextOrder when it places the order.
    const std::shared_ptr<Order> next = point.NextOrder;
    Watch(point);
    // Removes the first order's entry, so the single one found later must be the second order.
    Board().WaitOrders.clear();

    point.OrderComplete(FakeCashier(10));
    EXPECT_FALSE(IsFree(point));
    EXPECT_EQ(point.NextOrder, nullptr);
    ASSERT_EQ(Board().WaitOrders.size(), 1u);
    EXPECT_EQ(Board().WaitOrders.back(), next) << "the second order is placed at once";
    EXPECT_EQ(next->OrderPoint.Get(), &point);
    // The sum is cleared when the counter is freed, not when an order ends, so 10 is carried over
    // and the next payment makes it 15.
    EXPECT_EQ(point.MoneySumm(), 10);

    point.OrderComplete(FakeCashier(5));
    EXPECT_THAT(events, ElementsAre("all 0 Dagger taken summ 10", "increased", "task ServiceCustomer 0",
                                    "all 0 Ingot taken summ 15", "increased", "task ServiceCustomer 0"));
    EXPECT_TRUE(IsFree(point));
    EXPECT_EQ(point.MoneySumm(), 0);
}

TEST_F(OrderPointTest, ADeliveryToACounterWithoutAnOrderPaysNothing) {
    OrderPoint& point = MakeCounter();
    testsupport::LogCapture log;
    point.OrderComplete(FakeCashier(10));
    EXPECT_TRUE(gold.empty());
    EXPECT_TRUE(log.Contains("without an order"));
}

TEST_F(OrderPointTest, AServedCounterLeavesATipJarWhenTheKindHeartRollAllows) {
    // A jar is left when the roll is not above the chance: 50 against 50 leaves one and 51 does
    // not. Without the skill, or with a chance of 0 or less, there is none even for a roll of 0.
    const struct {
        std::optional<float> kindHeart;
        int roll;
        bool jar;
    } cases[] = {{std::nullopt, 0, false}, {100, 100, true}, {50, 50, true},
                 {50, 51, false},          {0, 0, false},    {-5, 0, false}};
    for (const auto& c : cases) {
        skills.owned.clear();
        if (c.kindHeart) {
            skills.owned[SkillType::Kind_Heart] = *c.kindHeart;
            // A chance of 0 or less draws nothing.
            if (*c.kindHeart > 0)
                random->PushInt(c.roll);
        }
        OrderPoint& point = Placed(Ordered(1));
        // One item, so this single delivery serves the customer and leads to the roll.
        point.OrderComplete(FakeCashier(1));
        const auto jars = engine.FindObjectsOfType<game::TipJar>();
        EXPECT_EQ(jars.size(), c.jar ? 1u : 0u)
            << "kind heart " << c.kindHeart.value_or(-1) << " roll " << c.roll;
        for (game::TipJar* jar : jars) {
            EXPECT_EQ(jar->GetTransform().Position(), point.GetTransform().Position());
            // Removed so that the next row counts only its own jar.
            engine.Destroy(jar->GetGameObject());
        }
        engine.Destroy(point.GetGameObject());
        Frames(1);
        // Proves that a positive chance really used its scripted roll; one left over would be
        // drawn in the next row.
        EXPECT_EQ(random->PendingInts(), 0u);
    }
}

TEST_F(OrderPointTest, ATappedJarPaysItsShareOfAllProfitOnceAndGoes) {
    // A high level makes 5 percent of the profit larger than 1, so the first two rows test the
    // share itself and not the floor.
    Storage().WorkshopData.WorkshopsLevels[WorkshopType::Ingot] = 30;
    MakeSpot(WorkshopType::Ingot, 5);
    Frames(2);
    const double profit = Service().GetAllProfit();
    ASSERT_GT(profit * 0.05, 1) << "a tip above the floor of 1";

    // 0.05f and not 0.05, because the two differ by far more than EXPECT_DOUBLE_EQ allows. In the
    // last row the share is 0, doubled it is still 0, and it is then raised to 1; a floor applied
    // before Generosity would give 2.
    const struct {
        std::optional<float> generosity;
        bool workshops;
        double tip;
    } cases[] = {{std::nullopt, true, profit * 0.05f}, {2, true, 2 * (profit * 0.05f)}, {2, false, 1}};
    for (const auto& c : cases) {
        skills.owned.clear();
        if (c.generosity)
            skills.owned[SkillType::Generosity] = *c.generosity;
        // Nothing puts the workshops back, so this row has to be the last.
        if (!c.workshops)
            data.WorkShopBase.clear();
        engine::GameObject* o = instantiator.Instantiate(*store.FindTemplate("T/Jar"), counters, nullptr,
                                                         {1, 0, 1}, engine::Quaternion::Identity());
        auto* jar = o->GetComponent<game::TipJar>();
        // No counter left this jar, so the test hands it the wallet and the workshop service
        // itself.
        jar->Init(Wallet(), Service());
        int increased = 0;
        subs += jar->Increased().Subscribe([&] { ++increased; });
        gold.clear();
        const double before = Wallet().CurrentMoney();
        jar->OnClick();
        // The second tap comes before a frame has passed, while the object can still be reached,
        // and must not pay again.
        jar->OnClick();
        ASSERT_EQ(gold.size(), 1u);
        EXPECT_DOUBLE_EQ(gold[0] - before, c.tip);
        EXPECT_EQ(increased, 1);
        Frames(1);
        EXPECT_TRUE(engine.FindObjectsOfType<game::TipJar>().empty());
    }
}

TEST_F(OrderPointTest, TheCarriedItemGoesWithOrWithoutItsLabel) {
    engine::GameObject& staff = engine.CreateObject("Staff");
    auto& withLabel = staff.AddComponent<game::ItemPoint>();
    // The component is added in code and not built from a template, so the test injects it by
    // hand, before Init needs the services.
    withLabel.Inject(engine::Resolver(counters));
    withLabel.Init(*store.FindTemplate("T/Item"), 12);
    // Handles become null when their object is destroyed, so they can be checked after Destroy,
    // where plain pointers would dangle.
    const engine::Handle<engine::GameObject> item(withLabel.Item());
    const engine::Handle<game::OrderMoneyWidget> label(withLabel.MoneyWidget());
    ASSERT_NE(item.Get(), nullptr);
    ASSERT_NE(label.Get(), nullptr);
    EXPECT_EQ(&item.Get()->GetTransform().Parent()->GetGameObject(), &staff);
    withLabel.Destroy();
    Frames(1);
    EXPECT_EQ(item.Get(), nullptr);
    EXPECT_EQ(label.Get(), nullptr);

    // No workshop service: no label, and the item still goes.
    engine::Context& bare = container.CreateContext("Bare");
    bare.Bind<engine::TemplateInstantiator>().FromInstance(instantiator);
    bare.Start();
    auto& alone = engine.CreateObject("Alone").AddComponent<game::ItemPoint>();
    alone.Inject(engine::Resolver(bare));
    alone.Init(*store.FindTemplate("T/Item"), 12);
    const engine::Handle<engine::GameObject> lone(alone.Item());
    ASSERT_NE(lone.Get(), nullptr);
    EXPECT_EQ(alone.MoneyWidget(), nullptr);
    alone.Destroy();
    Frames(1);
    EXPECT_EQ(lone.Get(), nullptr);
}

}  // namespace

namespace {

TEST(DestroyMoney, TheObjectAboveGoesWhenTheEffectStops) {
    engine::Engine engine;
    engine::GameObject& holder = engine.CreateObject("Label");
    engine::GameObject& coins = engine.CreateObject("Coins", &holder);
    auto& effect = coins.AddComponent<engine::ParticleSystem>();
    effect.SetDuration(0.1f);
    effect.SetStartLifetime(0.1f);
    coins.AddComponent<game::DestroyMoney>();
    const engine::Handle<engine::GameObject> label(holder);
    effect.Play();
    for (int i = 0; i < 6; ++i)
        engine.Step(0.02);
    EXPECT_NE(label.Get(), nullptr) << "still playing";
    for (int i = 0; i < 10; ++i)
        engine.Step(0.02);
    EXPECT_EQ(label.Get(), nullptr);
}

}  // namespace
