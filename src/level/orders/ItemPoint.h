#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {
class Context;
class GameObject;
class Template;
class TemplateInstantiator;
}  // namespace engine

namespace game {

class OrderMoneyWidget;
class WorkshopService;

// Where a staff member carries a product, with the label of its money.
class ItemPoint : public engine::Component {
public:
    void Inject(const engine::Resolver& resolver) override;

    void Init(const engine::Template& model, double money);
    // Closes the label at once and removes the item.
    void Destroy();
    // Removes the item and forgets the label.
    void Clear();

    engine::GameObject* Item() const;
    OrderMoneyWidget* MoneyWidget() const;

private:
    WorkshopService* _workshopService = nullptr;
    engine::Context* context_ = nullptr;
    engine::TemplateInstantiator* instantiator_ = nullptr;
    engine::Handle<engine::GameObject> _item;
    engine::Handle<OrderMoneyWidget> _moneyWidget;
};

}  // namespace game
