/*
 * Shows a gold amount on a label that is placed in front of a target transform on each late tick.
 * Closing with a position ends the following, leaves an effect there and lets the label rise
 * before it goes, while the plain Close skips all that. _isComplete is what separates the two
 * phases: once set, LateTick no longer reads the target.
 */
#include "level/widgets/OrderMoneyWidget.h"

#include "engine/di/Context.h"
#include "engine/math/Quaternion.h"
#include "engine/resources/TemplateInstantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenHelpers.h"
#include "infrastructure/enums/CurrencyType.h"
#include "infrastructure/shared/GameProperties.h"
#include "level/wallet/WalletService.h"

namespace game {

void OrderMoneyWidget::Inject(const engine::Resolver& resolver) {
    WorldElement::Inject(resolver);
    context_ = &resolver.GetContext();
    instantiator_ = resolver.TryResolve<engine::TemplateInstantiator>();
}

void OrderMoneyWidget::Init(double money, engine::Transform& target) {
    if (engine::Text* text = TextMesh.Get())
        text->SetText(*GameProperties::CurrencyText().Find(CurrencyType::Gold) +
                      WalletService::ConvertMoney(money));
    _target = engine::Handle<engine::Transform>(target);
}

void OrderMoneyWidget::Close() {
    WorldElement::Close();
}

void OrderMoneyWidget::LateTick() {
    const engine::Transform* target = _target.Get();
    // A label whose transform is gone stays where it was last placed.
    if (_isComplete || !target)
        return;
    _targetPosition = target->Position() + target->Forward() * kForwardOffset;
    WorldElement::LateTick();
}

void OrderMoneyWidget::Close(engine::Vector3 worldPosition) {
    // An object already due for destruction gets no effect and no new tween.
    if (GetGameObject().DestroyPending())
        return;
    _targetPosition = worldPosition;
    _isComplete = true;
    // The base version is called by name, because the override returns early once _isComplete is
    // set and would leave the new _targetPosition unapplied.
    WorldElement::LateTick();
    if (ParticleTemplate && context_ && instantiator_)
        instantiator_->Instantiate(*ParticleTemplate, *context_, nullptr, worldPosition,
                                   engine::Quaternion::Identity());
    engine::RectTransform* rect = Rect();
    if (!rect) {
        Close();
        return;
    }
    RiseAndClose(*rect, kRise, kRiseSeconds);
}

engine::RectTransform* OrderMoneyWidget::Rect() {
    if (engine::RectTransform* r = RectTransform.Get())
        return r;
    // Without a named rectangle the object's own transform serves; the cast gives null when that
    // is no RectTransform, and the flying finish then closes without rising.
    return dynamic_cast<engine::RectTransform*>(&GetTransform());
}

}  // namespace game
