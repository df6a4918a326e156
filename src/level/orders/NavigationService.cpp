/*
 * Searches the accepted orders and free slots for a pair that fits, without changing either list.
 */
#include "level/orders/NavigationService.h"

#include "level/orders/GameData.h"
#include "level/orders/Order.h"
#include "level/workshops/CreationPoint.h"

namespace game {

// An order that no free slot fits does not hold up the younger ones. On failure the caller's order
// is reset, so no earlier value lingers.
CreationPoint* NavigationService::FindCreationPoint(std::shared_ptr<Order>& order) {
    for (const std::shared_ptr<Order>& accepted : _gameData.AcceptOrders) {
        if (!accepted)
            continue;
        if (CreationPoint* point = FindCreationPoint(*accepted)) {
            order = accepted;
            return point;
        }
    }
    order.reset();
    return nullptr;
}

CreationPoint* NavigationService::FindCreationPoint(const Order& order) {
    if (order.OrdersType.empty())
        return nullptr;
    for (const auto& handle : _gameData.CreationPoints) {
        CreationPoint* point = handle.Get();
        if (point && point->OrderType() == order.OrdersType.front())
            return point;
    }
    return nullptr;
}

}  // namespace game
