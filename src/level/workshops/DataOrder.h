#pragma once

#include <string>
#include <vector>

#include "infrastructure/enums/WorkshopType.h"

namespace game {

// What a customer asks for: the production steps in order, one slot visit of that workshop type
// each; the last step names the product.
struct DataOrder {
    // Sprite name of the product in the order bubble.
    std::string Icon;
    std::vector<WorkshopType> Orders;
    bool IsArmor = false;
    bool IsProjectile = false;

    // The product; None for an order without steps.
    WorkshopType Type() const { return Orders.empty() ? WorkshopType::None : Orders.back(); }

    template <class V>
    void Visit(V& v) {
        v("icon", Icon);
        v("orders", Orders);
        v("isArmor", IsArmor);
        v("isProjectile", IsProjectile);
    }
};

}  // namespace game
