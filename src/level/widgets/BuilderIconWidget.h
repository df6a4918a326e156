#pragma once

#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"
#include "level/widgets/OrderMoneyWidget.h"

namespace game {

// A money label that turns into the builder's icon for a second before it goes.
class BuilderIconWidget : public OrderMoneyWidget {
public:
    static constexpr double kIconSeconds = 1;

    engine::Handle<engine::GameObject> BuilderIcon;
    engine::Handle<engine::GameObject> Money;

    using OrderMoneyWidget::Close;
    using OrderMoneyWidget::Init;
    void Init(double money, engine::Transform& target) override;
    // Shows the icon, then removes the label after a second of game time.
    void Close() override;

private:
    void Show(bool icon);

    bool closing_ = false;
};

}  // namespace game
