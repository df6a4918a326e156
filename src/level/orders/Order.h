#pragma once

#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/resources/Sprite.h"
#include "infrastructure/enums/WorkshopType.h"

namespace game {

class OrderPoint;

// What one customer ordered: the production steps still to do, first step first, the last being
// the product; and how many items.
class Order {
public:
    Order(const engine::Sprite* icon, int count, const std::vector<WorkshopType>& orders)
        : OrdersType(orders), Count(count), Icon(icon) {}

    // The product: the last step. None once no step is left.
    WorkshopType GetWorkshopType() const {
        return OrdersType.empty() ? WorkshopType::None : OrdersType.back();
    }
    // The same order with its own copy of the steps left, at the same point.
    std::shared_ptr<Order> Clone() const;

    // Where it was placed.
    engine::Handle<game::OrderPoint> OrderPoint;
    std::vector<WorkshopType> OrdersType;
    int Count = 0;
    // Sprites belong to the resources, which outlive every scene.
    const engine::Sprite* Icon = nullptr;
};

}  // namespace game
