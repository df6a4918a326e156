#pragma once

#include <memory>

namespace game {

class Order;

// What the factory hands to a new customer or warrior.
class ICustomer {
public:
    virtual ~ICustomer() = default;
    virtual void SetOrder(std::shared_ptr<Order> order) = 0;
    // A second order once the first is done; none for shop customers.
    virtual void SetNextOrder(std::shared_ptr<Order> order) = 0;
};

}  // namespace game
