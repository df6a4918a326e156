/*
 * Runs cashiers through their work frame by frame: talking at a counter, picking the next job,
 * making products at the slots and being paid. Orders travel over lists on a shared board: a
 * counter's order waits in WaitOrders, the talk turns it into entries of AcceptOrders, and a
 * member takes an entry to a slot from the free list CreationPoints. The tests advance the engine
 * and then read the member's state, its target point and what is left on the lists. Tests that
 * loop over cases must clear or restore the board between rows, because it carries over.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "level/StaffTestSupport.h"
#include "level/staff/CashierAnimator.h"
#include "level/staff/CashierCreateOrderState.h"
#include "level/staff/CashierMoveStates.h"
#include "level/staff/CashierTakeOrderState.h"
#include "level/units/UnitIdleState.h"
#include "level/workshops/CreationPoint.h"

using game::SkillType;
using game::WorkshopType;

namespace {

class StaffTest : public stafftest::StaffFixture {
protected:
    // Looks just at the free list, so null means that the slot is taken or that none of this type
    // exists. Handles whose object is gone are skipped.
    game::CreationPoint* FreeSlot(WorkshopType type) {
        for (const auto& slot : Board().CreationPoints)
            if (slot.Get() && slot.Get()->OrderType() == type)
                return slot.Get();
        return nullptr;
    }
    // Steps until the check holds; the seconds it took, none when it never did.
    template <typename F>
    std::optional<double> Until(F check, double limit = 60) {
        // Time is simulated at 60 steps a second, so the default limit allows about 3600 steps.
        // The check runs before the first step, and a condition that already holds returns 0.
        const double step = 1.0 / 60;
        for (double t = 0; t < limit; t += step) {
            if (check())
                return t;
            engine.Step(step);
        }
        return std::nullopt;
    }
};

// The talk takes 1 / value seconds, so a value of 2 gives 0.5. A missing skill, 0 or a negative
// value falls back to 2 seconds, which keeps the division away from zero and from negative times.
TEST_F(StaffTest, TheTalkLastsOneOverTheQuickTalkValue) {
    struct Case {
        const char* name;
        std::optional<float> quickTalk;
        double seconds;
    };
    const Case cases[] = {
        {"not owned", std::nullopt, 2.0},
        {"value 2", 2.0f, 0.5},
        {"value 0 reads as the default", 0.0f, 2.0},
        {"a negative value reads as the default", -1.0f, 2.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        skills.owned.clear();
        if (c.quickTalk)
            skills.owned[SkillType::Quick_Talk] = *c.quickTalk;
        // An accepted order left from the previous row would end the wait for the talk at once and
        // give a time of 0.
        Board().WaitOrders.clear();
        Board().AcceptOrders.clear();
        game::OrderPoint& counter = MakeCounter();
        counter.GiveOrder(Steps({WorkshopType::Dagger}, 2));
        // Standing at the counter's staff side, the member arrives at once.
        game::CashierStateMachine& cashier = MakeCashier({0, 0, 1});
        // The first wait ends when the talk begins, so the second one measures the talk alone,
        // without the arrival.
        ASSERT_TRUE(Until([&] { return In<game::CashierTakeOrderState>(cashier); }));
        const std::optional<double> talk = Until([&] { return !Board().AcceptOrders.empty(); });
        ASSERT_TRUE(talk);
        // State changes are seen at whole steps, so the measured time may be off by up to two
        // frames.
        EXPECT_NEAR(*talk, c.seconds, 2.0 / 60);
        // The order asked for two pieces, and each becomes an accepted entry of its own.
        EXPECT_EQ(Board().AcceptOrders.size(), 2u);
        EXPECT_TRUE(Board().WaitOrders.empty());
        cashier.GetGameObject().Destroy();
        counter.GetGameObject().Destroy();
        Frames(1);
    }
}

TEST_F(StaffTest, TheCarriedMoneyAndTheWalkFollowTheBoostsAndTheRunSkill) {
    Storage().UpgradeData.StaffSpeed = 2;
    skills.owned[SkillType::Run] = 1.5f;
    game::CashierStateMachine& machine = MakeCashier();
    Frames(1);
    game::Cashier& cashier = *machine.GetCashier();
    cashier.Boost().AllProfit = 50;
    cashier.Boost().Speed = 50;
    cashier.SetCurrentMoney(100);
    // A profit boost of 50 turns 100 into 150.
    EXPECT_DOUBLE_EQ(cashier.CurrentMoney(), 150);
    // The staff speed of 2 is multiplied by 1.5 for the Run skill and by 1.5 for the boost of 50,
    // which gives 4.5.
    EXPECT_FLOAT_EQ(cashier.CurrentSpeed(), 4.5f);
    // Boosts of 0 never roll.
    cashier.Boost() = {};
    cashier.Boost().ProductionTime = 25;
    // One number is queued and must still be pending at the end, which proves that neither call
    // below drew from it. The production boost of 25 applies without a roll: 2 seconds become 1.5.
    random->PushInt(0);
    EXPECT_FLOAT_EQ(cashier.GetProductionTime(2), 1.5f);
    EXPECT_FLOAT_EQ(cashier.GetPerfectMultiplier(), 1.0f);
    EXPECT_EQ(random->PendingInts(), 1u);
}

TEST_F(StaffTest, ATwoStepProductIsMadeAtBothSlotsAndPaidWithItsBoostsOnce) {
    BuildWorkshops();
    const double ingot = Record(WorkshopType::Ingot).Profit();
    const double dagger = Record(WorkshopType::Dagger).Profit();
    game::OrderPoint& counter = MakeCounter();
    counter.GiveOrder(Steps({WorkshopType::Ingot, WorkshopType::Dagger}));
    game::CashierStateMachine& machine = MakeCashier();
    Frames(1);
    game::Cashier& cashier = *machine.GetCashier();
    cashier.Boost().PerfectValue = 100;
    cashier.Boost().InstanceValue = 100;
    cashier.Boost().AllProfit = 50;

    std::vector<WorkshopType> made;
    std::vector<double> productionSeconds;
    double started = -1;
    double now = 0;
    engine::SubscriptionBag subs;
    // The slots are looked up while they are still free, since FreeSlot would return null once a
    // member has taken them. The type is captured by value because the loop variable is gone when
    // the event fires.
    for (WorkshopType type : {WorkshopType::Ingot, WorkshopType::Dagger}) {
        subs += FreeSlot(type)->Created().Subscribe([&, type](const game::DataWorkshop&) {
            made.push_back(type);
            productionSeconds.push_back(now - started);
        });
    }
    const double before = Gold();
    bool wasProducing = false;
    // The check also serves as the clock: it runs once a frame and moves now on by one step. The
    // start is noted just on the change into the producing state, so each of the two products gets
    // its own start time.
    const std::optional<double> done = Until([&] {
        now += 1.0 / 60;
        const bool producing = In<game::CashierCreateOrderState>(machine);
        if (producing && !wasProducing)
            started = now;
        wasProducing = producing;
        return counter.CurrentOrder() == nullptr;
    });
    ASSERT_TRUE(done);
    EXPECT_EQ(made, (std::vector<WorkshopType>{WorkshopType::Ingot, WorkshopType::Dagger}));
    // Instant products are finished in the frame after the slot starts.
    for (double seconds : productionSeconds)
        EXPECT_LE(seconds, 2.0 / 60);
    // Each product is paid at 1.5 for the perfect boost, and the sum gets the profit boost of 50
    // once. With profits of 10 and 20 that is (15 + 30) x 1.5 = 67.5; applying the profit boost
    // twice would give 101.25.
    EXPECT_NEAR(Gold() - before, (ingot * 1.5 + dagger * 1.5) * 1.5, 1e-6);
    // Each finished step showed its instant and perfect boosts over its slot, then forgot them.
    EXPECT_EQ(engine.FindObjectsOfType<stafftest::ProbeBoostIcon>().size(), 4u);
    EXPECT_TRUE(cashier.Booster()->BoostEffects().empty());
    EXPECT_EQ(cashier.Order(), nullptr);
    EXPECT_EQ(cashier.BaseMoney(), 0);
    // Both slots are free again.
    EXPECT_NE(FreeSlot(WorkshopType::Ingot), nullptr);
    EXPECT_NE(FreeSlot(WorkshopType::Dagger), nullptr);
}

TEST_F(StaffTest, AnIdleMemberPrefersItsOwnOrderThenWaitingOrdersThenAcceptedItems) {
    BuildWorkshops();
    struct Case {
        const char* name;
        bool ownOrder;
        bool ownSlotFree;
        bool waiting;
        bool accepted;
        // Where the member goes: "slot", "counter" or "" for staying idle.
        std::string goes;
        size_t waitingLeft;
        size_t acceptedLeft;
    };
    // The fourth row matters most: a member that holds an order but finds no slot for it stays
    // idle, even though other work is on the board.
    const Case cases[] = {
        {"its own order before everything", true, true, true, true, "slot", 1, 1},
        {"a waiting order before an accepted item", false, true, true, true, "counter", 0, 1},
        {"an accepted item last", false, true, false, true, "slot", 0, 0},
        {"with its own order and no free slot it takes nothing else", true, false, true, true, "", 1, 1},
        {"nothing to do", false, true, false, false, "", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Board().WaitOrders.clear();
        Board().AcceptOrders.clear();
        game::CreationPoint* dagger = FreeSlot(WorkshopType::Dagger);
        ASSERT_NE(dagger, nullptr);
        // Taking the slot off the free list makes it look busy. The slot itself still exists, and
        // the pointer is used to put it back after the row.
        if (!c.ownSlotFree)
            std::erase_if(Board().CreationPoints, [&](const auto& p) { return p.Get() == dagger; });
        game::OrderPoint& counter = MakeCounter({0, 0, -3});
        if (c.waiting)
            counter.GiveOrder(Steps({WorkshopType::Ingot}));
        if (c.accepted)
            Board().AcceptOrders.push_back(Steps({WorkshopType::Ingot}));
        game::CashierStateMachine& machine = MakeCashier({0, 0, 2});
        // The member gets a frame to start before it is handed its own order.
        Frames(1);
        if (c.ownOrder)
            machine.GetCashier()->SetOrder(Steps({WorkshopType::Dagger}));
        Frames(12);  // a little over one poll

        game::Point* target = machine.CurrentPoint.Get();
        // The cast gives null both for no target and for a counter, so the target is tested first
        // to tell these two apart.
        auto* chosenSlot = dynamic_cast<game::CreationPoint*>(target);
        const std::string goes = !target ? "" : chosenSlot ? "slot" : "counter";
        EXPECT_EQ(goes, c.goes);
        EXPECT_EQ(Board().WaitOrders.size(), c.waitingLeft);
        EXPECT_EQ(Board().AcceptOrders.size(), c.acceptedLeft);
        if (c.ownOrder) {
            EXPECT_EQ(machine.GetCashier()->Order()->OrdersType.front(), WorkshopType::Dagger);
        }
        if (goes == "slot") {
            EXPECT_EQ(FreeSlot(chosenSlot->OrderType()), nullptr) << "the chosen slot is off the free list";
        }
        if (goes.empty()) {
            EXPECT_TRUE(In<game::UnitIdleState>(machine));
        }

        machine.GetGameObject().Destroy();
        counter.GetGameObject().Destroy();
        Frames(1);
        // The member is destroyed before it finishes, so the slot it chose is put back by hand.
        // Without this the next row would find no free Dagger slot.
        if (chosenSlot)
            Board().CreationPoints.emplace_back(chosenSlot);
        if (!c.ownSlotFree)
            Board().CreationPoints.emplace_back(dagger);
    }
}

TEST_F(StaffTest, TheWorkAnimationIsTheProductsOwnWhereTheStaffHasOne) {
    game::CashierStateMachine& machine = MakeCashier();
    Frames(1);
    game::CashierAnimator& staffAnimator = *machine.GetCashierAnimator();
    engine::Animator& animator = *staffAnimator.GetAnimator();
    const auto base = animator.Controller();

    staffAnimator.ChangeClip(WorkshopType::Dagger);
    EXPECT_EQ(animator.Controller(), base) << "no clip for the product: nothing changes";
    staffAnimator.ChangeClip(WorkshopType::Ingot);
    // The cast succeeds just for an override controller, which shows that the base was replaced
    // and not edited in place.
    const auto ingot = std::dynamic_pointer_cast<engine::AnimatorOverrideController>(animator.Controller());
    ASSERT_NE(ingot, nullptr);
    ASSERT_NE(ingot->GetClip("Work"), nullptr);
    EXPECT_EQ(ingot->GetClip("Work")->Name(), "Work_Ingot");
    staffAnimator.ChangeClip(WorkshopType::Dagger);
    // A product without a clip keeps the controller in use, here the one for Ingot, and does not
    // go back to the base.
    EXPECT_EQ(animator.Controller(), ingot);
}

}  // namespace
