/*
 * Asks the battle service for a money label and keeps a handle to it, so that the label can be
 * closed here or let go to live on by itself.
 */
#include "level/warriors/WarriorItemPoint.h"

#include "engine/di/Context.h"
#include "level/battle/BattleService.h"
#include "level/widgets/OrderMoneyWidget.h"

namespace game {

void WarriorItemPoint::Inject(const engine::Resolver& resolver) {
    _battleService = resolver.TryResolve<BattleService>();
}

OrderMoneyWidget* WarriorItemPoint::Widget() const {
    return _widget.Get();
}

// Replaces the handle alone, so a label still held has to be closed or cleared first.
void WarriorItemPoint::Init(double money) {
    if (_battleService)
        _widget = _battleService->CreateItemMoneyWidget(money, GetTransform(), _widgetId);
}

void WarriorItemPoint::Destroy() {
    if (OrderMoneyWidget* widget = _widget.Get())
        widget->Close();
    _widget = {};
}

void WarriorItemPoint::Destroy(engine::Vector3 position) {
    if (OrderMoneyWidget* widget = _widget.Get())
        widget->Close(position);
    _widget = {};
}

void WarriorItemPoint::Clear() {
    _widget = {};
}

}  // namespace game
