#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace game {

class Order;
class OrderInfoWidget;
class UIManager;

// A customer's order bubble.
class OrderInfo : public engine::Component {
public:
    // Where the bubble hangs.
    engine::Handle<engine::Transform> _orderInfoTarget;

    void Inject(const engine::Resolver& resolver) override;

    void CreateOrder(const Order& order);
    // The bubble closes once nothing is left to bring.
    void UpdateInfo(int count);

    OrderInfoWidget* Widget() const;

private:
    UIManager* _uiManager = nullptr;
    engine::Handle<OrderInfoWidget> _infoWidget;
};

}  // namespace game
