#pragma once

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "infrastructure/enums/WindowId.h"

namespace game {

class BattleService;
class OrderMoneyWidget;

// Where a warrior's money label floats on its way to the fight.
class WarriorItemPoint : public engine::Component {
public:
    WindowId _widgetId = WindowId::WarriorAttackWidget;

    void Inject(const engine::Resolver& resolver) override;

    void Init(double money);
    // Closes the label at once.
    void Destroy();
    // The label flies off at the position.
    void Destroy(engine::Vector3 position);
    // Forgets the label without closing it.
    void Clear();

    OrderMoneyWidget* Widget() const;

private:
    BattleService* _battleService = nullptr;
    engine::Handle<OrderMoneyWidget> _widget;
};

}  // namespace game
