#pragma once

#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/data/Dictionary.h"
#include "infrastructure/enums/WorkshopType.h"
#include "level/workshops/DataOrder.h"

namespace game {

class Order;
class OrderPoint;
class CreationPoint;

// The level's order board: what waits, what is taken, and which counters and slots are free. It
// lives with the level scene; nothing of it is saved. The stacks take and give at their back.
class GameData {
public:
    // Orders placed at counters and not yet taken; the most recently placed is taken first.
    std::vector<std::shared_ptr<Order>> WaitOrders;
    // Taken items not yet assigned to a staff member, oldest first.
    std::vector<std::shared_ptr<Order>> AcceptOrders;
    // Free counters; the most recently freed is used first.
    std::vector<engine::Handle<OrderPoint>> OrderPoints;
    // Free production slots, in the order they became free.
    std::vector<engine::Handle<CreationPoint>> CreationPoints;
    // The products customers may order: one per built workshop and first-order purchase spot.
    engine::Dictionary<WorkshopType, DataOrder> OrderList;
};

}  // namespace game
