#include "level/orders/OrderService.h"

#include "engine/core/Console.h"
#include "level/orders/GameData.h"

namespace game {

void OrderService::AddOrder(const DataOrder& order) {
    if (order.Orders.empty()) {
        engine::Console::LogError("OrderService: an order without production steps cannot be ordered");
        return;
    }
    _gameData.OrderList.TryAdd(order.Type(), order);
}

}  // namespace game
