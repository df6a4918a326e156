/*
 * Opens a customer's order bubble through the UI manager and keeps a handle to it for later count
 * changes.
 */
#include "level/orders/OrderInfo.h"

#include "engine/di/Context.h"
#include "engine/runtime/Engine.h"
#include "infrastructure/audio/AudioExtensions.h"
#include "infrastructure/windows/UIManager.h"
#include "level/orders/Order.h"
#include "level/widgets/OrderInfoWidget.h"

namespace game {

void OrderInfo::Inject(const engine::Resolver& resolver) {
    _uiManager = resolver.TryResolve<UIManager>();
}

void OrderInfo::CreateOrder(const Order& order) {
    if (!_uiManager)
        return;
    OrderInfoWidget* widget =
        _uiManager->CreateWindow<OrderInfoWidget>(WindowId::OrderInfoWidget, UIContainerId::None);
    if (!widget)
        return;
    _infoWidget = engine::Handle<OrderInfoWidget>(widget);
    // Reached once the bubble exists, so a failed window makes no sound.
    AudioExtensions::Play(GetEngine(), SoundId::Take, 0.5f);
    const engine::Transform* target = _orderInfoTarget.Get();
    // Without a target the bubble uses this object's own position.
    widget->Init(order.Icon, order.Count, (target ? *target : GetTransform()).Position());
}

OrderInfoWidget* OrderInfo::Widget() const {
    return _infoWidget.Get();
}

// A count that arrives after the bubble is gone is ignored.
void OrderInfo::UpdateInfo(int count) {
    if (OrderInfoWidget* widget = _infoWidget.Get())
        widget->UpdateInfo(count);
}

}  // namespace game
