#include <gtest/gtest.h>

#include "level/orders/GameData.h"
#include "level/orders/OrderService.h"
#include "support/LogCapture.h"

using game::DataOrder;
using game::WorkshopType;

namespace {

TEST(OrderService, AddOrderMakesAProductOrderableOnce) {
    game::GameData board;
    game::OrderService orders(board);
    const DataOrder sword{"sword", {WorkshopType::Ingot, WorkshopType::Sword}};
    const DataOrder otherSword{"other", {WorkshopType::Sword}};
    const DataOrder ingot{"ingot", {WorkshopType::Ingot}};

    orders.AddOrder(sword);
    orders.AddOrder(otherSword);
    orders.AddOrder(ingot);

    ASSERT_EQ(board.OrderList.Count(), 2u);
    EXPECT_EQ(board.OrderList.Find(WorkshopType::Sword)->Icon, "sword")
        << "the product, not the first step, is the key";
    EXPECT_EQ(board.OrderList.Find(WorkshopType::Ingot)->Icon, "ingot");
}

TEST(OrderService, AnOrderWithoutStepsIsRefusedAndLogged) {
    game::GameData board;
    game::OrderService orders(board);
    testsupport::LogCapture log;
    orders.AddOrder(DataOrder{});
    EXPECT_TRUE(board.OrderList.Empty());
    EXPECT_TRUE(log.Contains("an order without production steps"));
}

}  // namespace
