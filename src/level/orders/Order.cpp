/*
 * Copies an order, adding the counter handle the constructor does not take.
 */
#include "level/orders/Order.h"

namespace game {

std::shared_ptr<Order> Order::Clone() const {
    auto clone = std::make_shared<Order>(Icon, Count, OrdersType);
    clone->OrderPoint = OrderPoint;
    return clone;
}

}  // namespace game
