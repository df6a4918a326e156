/*
 * Follows customers through the running level, from being created by the factory to being served
 * or waiting for a counter. Random draws are scripted beforehand so that product, count and body
 * are known, and then frames are stepped while the test watches the order bubble, the order board
 * and the customers in the scene. The order of the scripted draws must match the order in which
 * the factory asks for them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "infrastructure/factories/GameFactory.h"
#include "level/StaffTestSupport.h"
#include "level/orders/OrderInfo.h"
#include "level/units/UnitIdleState.h"
#include "level/widgets/OrderInfoWidget.h"

using game::WorkshopType;

namespace {

class CustomerTest : public stafftest::StaffFixture {
protected:
    game::GameFactory& Factory() { return level.Resolve<game::GameFactory>(); }
    std::vector<game::Customer*> Customers() { return engine.FindObjectsOfType<game::Customer>(); }
    // Reads the count shown above a customer. It gives an empty string while any link to the
    // widget is missing or the widget is hidden, and "?" when a visible widget has no text, so a
    // broken widget is not mistaken for a closed one.
    static std::string Bubble(const game::Customer& customer) {
        const auto* machine = customer.GetGameObject().GetComponent<game::CustomerStateMachine>();
        const game::OrderInfo* info = machine ? machine->OrderInfo() : nullptr;
        const game::OrderInfoWidget* widget = info ? info->Widget() : nullptr;
        if (!widget || !widget->GetGameObject().ActiveSelf())
            return "";
        const engine::Text* count = widget->TextMesh.Get();
        return count ? count->GetText() : "?";
    }
};

TEST_F(CustomerTest, AThreeItemCustomerIsServedItemByItemAndLeavesAsTheNextOneComes) {
    BuildWorkshops();
    game::OrderPoint& counter = MakeCounter();
    // The counter is opened before the customer is made, so the customer can find it from the
    // start.
    counter.Init();
    MakeCashier({0, 0, 2});
    // Dagger, three items, the only body.
    random->PushFloat(0.0f);
    random->PushInt(95);
    random->PushInt(0);
    game::UnitBase* first = Factory().CreateLevelCustomer();
    ASSERT_NE(first, nullptr);
    auto* customer = dynamic_cast<game::Customer*>(first);
    ASSERT_NE(customer, nullptr);
    ASSERT_NE(customer->Body(), nullptr);
    EXPECT_EQ(customer->Order()->Count, 3);
    // The handle turns null once the customer is destroyed, whereas the raw pointer would dangle.
    // The loop checks the handle before each use of the pointer.
    const engine::Handle<game::Customer> handle(customer);

    std::vector<std::string> bubbles;
    std::vector<size_t> customersAtDeliveries;
    bool subscribed = false;
    engine::SubscriptionBag subs;
    // Allows at most 90 seconds of game time, and ends early when the customer is gone.
    for (int frame = 0; frame < 60 * 90 && handle.Get(); ++frame) {
        engine.Step(1.0 / 60);
        // The step itself may destroy the customer, so the handle is checked again before the
        // bubble is read.
        if (!handle.Get())
            break;
        const std::string bubble = Bubble(*customer);
        // The last count reads 0 while the bubble closes.
        if (!bubble.empty() && bubble != "0" && (bubbles.empty() || bubbles.back() != bubble))
            bubbles.push_back(bubble);
        // After the customer's own handlers, so the count includes the customer it makes.
        if (!subscribed && !bubble.empty()) {
            subscribed = true;
            subs += counter.OrderCompleted().Subscribe(
                [&](int) { customersAtDeliveries.push_back(Customers().size()); });
            subs += counter.AllOrdersCompleted().Subscribe(
                [&](int, WorkshopType) { customersAtDeliveries.push_back(Customers().size()); });
        }
    }
    EXPECT_EQ(bubbles, (std::vector<std::string>{"3", "2", "1"}));
    // Together the two events report three times, once for each item. On the first two the
    // customer is alone; at the last one its successor already exists while it is still in the
    // scene, hence 2.
    EXPECT_EQ(customersAtDeliveries, (std::vector<size_t>{1, 1, 2}));
    EXPECT_EQ(handle.Get(), nullptr) << "the served customer walked out";
    // The one that remains is the successor.
    EXPECT_EQ(Customers().size(), 1u);
}

TEST_F(CustomerTest, ACustomerWithoutAFreeCounterLooksAgainOnTheIdlePoll) {
    BuildWorkshops();
    random->PushFloat(0.0f);
    random->PushInt(0);
    random->PushInt(0);
    auto* customer = dynamic_cast<game::Customer*>(Factory().CreateLevelCustomer());
    ASSERT_NE(customer, nullptr);
    auto* machine = customer->GetGameObject().GetComponent<game::CustomerStateMachine>();
    // Half a second without any counter: the customer must stay idle and not fail or leave.
    Frames(30);
    EXPECT_TRUE(In<game::UnitIdleState>(*machine));

    EXPECT_EQ(machine->CurrentPoint.Get(), nullptr);

    game::OrderPoint& counter = MakeCounter();
    counter.Init();
    // Nothing tells the customer about the new counter, so these few frames must be enough for its
    // next idle poll to find it.
    Frames(8);
    EXPECT_EQ(machine->CurrentPoint.Get(), &counter);
    // A claimed counter leaves the list of free ones, so that a second customer cannot choose it.
    EXPECT_TRUE(Board().OrderPoints.empty());
    // Five seconds cover the walk to the counter. The order joins the waiting list on arrival, and
    // the board, the counter and the customer must then hold the same order.
    Frames(60 * 5);
    ASSERT_EQ(Board().WaitOrders.size(), 1u);
    EXPECT_EQ(Board().WaitOrders.back(), customer->Order());
    EXPECT_EQ(counter.CurrentOrder(), customer->Order());
}

}  // namespace
