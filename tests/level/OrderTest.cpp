#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "level/orders/Order.h"

using game::Order;
using game::WorkshopType;
using testing::ElementsAre;

namespace {

TEST(Order, KeepsItsOwnStepsAndClonesKeepTheirs) {
    engine::Sprite icon;
    icon.name = "Goblet";
    std::vector<WorkshopType> record{WorkshopType::Parchment, WorkshopType::Manuscript};
    Order order(&icon, 3, record);
    record.push_back(WorkshopType::Axe);
    EXPECT_THAT(order.OrdersType, ElementsAre(WorkshopType::Parchment, WorkshopType::Manuscript));
    EXPECT_EQ(order.GetWorkshopType(), WorkshopType::Manuscript);

    auto clone = order.Clone();
    EXPECT_EQ(clone->Icon, &icon);
    EXPECT_EQ(clone->Count, 3);
    // A step made on one item leaves the other items' steps.
    clone->OrdersType.erase(clone->OrdersType.begin());
    EXPECT_THAT(order.OrdersType, ElementsAre(WorkshopType::Parchment, WorkshopType::Manuscript));
    EXPECT_EQ(clone->GetWorkshopType(), WorkshopType::Manuscript);

    // With every step done no product is left to name.
    clone->OrdersType.clear();
    EXPECT_EQ(clone->GetWorkshopType(), WorkshopType::None);
}

}  // namespace
