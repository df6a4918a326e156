/*
 * Gives a carrier its product model and money label, and takes them away again. Both are held by
 * handles, so either may vanish on its own and is checked before use.
 */
#include "level/orders/ItemPoint.h"

#include "engine/di/Context.h"
#include "engine/resources/TemplateInstantiator.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "level/widgets/OrderMoneyWidget.h"
#include "level/workshops/WorkshopService.h"

namespace game {

void ItemPoint::Inject(const engine::Resolver& resolver) {
    _workshopService = resolver.TryResolve<WorkshopService>();
    context_ = &resolver.GetContext();
    instantiator_ = resolver.TryResolve<engine::TemplateInstantiator>();
}

// Label and item are made independently: a missing service costs just the part it would have made.
void ItemPoint::Init(const engine::Template& model, double money) {
    if (_workshopService)
        _moneyWidget =
            engine::Handle<OrderMoneyWidget>(_workshopService->CreateItemMoneyWidget(money, GetTransform()));
    if (context_ && instantiator_)
        _item = engine::Handle<engine::GameObject>(instantiator_->Instantiate(
            model, *context_, &GetGameObject(), GetTransform().Position(), engine::Quaternion::Identity()));
}

engine::GameObject* ItemPoint::Item() const {
    return _item.Get();
}

OrderMoneyWidget* ItemPoint::MoneyWidget() const {
    return _moneyWidget.Get();
}

void ItemPoint::Destroy() {
    // The item goes even when no label was made for it.
    if (OrderMoneyWidget* label = _moneyWidget.Get())
        label->Close();
    // Must come after the label is closed, since Clear drops the handle and the label can no
    // longer be reached from here.
    Clear();
}

void ItemPoint::Clear() {
    if (engine::GameObject* item = _item.Get())
        GetEngine().Destroy(*item);
    _item = {};
    _moneyWidget = {};
}

}  // namespace game
