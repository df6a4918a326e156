/*
 * Checks how a free workshop slot is paired with an accepted order. The lookup walks the board's
 * accepted orders from the front and judges each by the step it needs next, and it can also be
 * asked about one order alone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "level/WorkshopTestSupport.h"
#include "level/orders/NavigationService.h"
#include "level/orders/Order.h"

using game::Order;
using game::WorkshopType;

namespace {

// A built Dagger and a built Ingot workshop, one free slot each.
class NavigationServiceTest : public workshoptest::WorkshopFixture {
protected:
    NavigationServiceTest() {
        Storage().WorkshopData.WorkshopsLevels[WorkshopType::Dagger] = 1;
        Storage().WorkshopData.WorkshopsLevels[WorkshopType::Ingot] = 1;
        MakeSpot(WorkshopType::Dagger, -5);
        MakeSpot(WorkshopType::Ingot, 5);
        Frames(2);
    }
    static std::shared_ptr<Order> Steps(std::vector<WorkshopType> steps) {
        return std::make_shared<Order>(nullptr, 1, steps);
    }

    game::NavigationService navigation{Board()};
};

TEST_F(NavigationServiceTest, TheOldestAcceptedOrderWithAFreeSlotForItsNextStepIsPaired) {
    ASSERT_EQ(Board().CreationPoints.size(), 2u);
    const auto sword = Steps({WorkshopType::Sword});
    const auto dagger = Steps({WorkshopType::Ingot, WorkshopType::Dagger});
    // The sword order is first, but no Sword workshop is built, so it is passed over. The other
    // two could both be served, and the earlier one wins.
    Board().AcceptOrders = {sword, dagger, Steps({WorkshopType::Dagger})};

    std::shared_ptr<Order> found;
    game::CreationPoint* slot = navigation.FindCreationPoint(found);
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(found, dagger) << "the first step decides, not the product";
    EXPECT_EQ(slot->OrderType(), WorkshopType::Ingot);
    EXPECT_EQ(navigation.FindCreationPoint(*sword), nullptr);

    Board().AcceptOrders = {sword};
    // Starts non-null, so the null check below proves that a failed search clears it.
    found = dagger;
    EXPECT_EQ(navigation.FindCreationPoint(found), nullptr);
    EXPECT_EQ(found, nullptr);
}

}  // namespace
