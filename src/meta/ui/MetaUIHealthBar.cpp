/*
 * Follows a Health and a BattleEffectManager through subscriptions, and turns their events into
 * bar updates and short-lived floating elements. Both event handlers go through Make for the
 * object and Float for its animation. The floating_ list holds just the elements still rising, and
 * its size decides how high the next one starts.
 */
#include "meta/ui/MetaUIHealthBar.h"

#include "engine/di/Context.h"
#include "engine/resources/TemplateInstantiator.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenHelpers.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/wallet/WalletService.h"
#include "meta/effects/BattleEffectManager.h"
#include "meta/units/Health.h"

namespace game {

void MetaUIHealthBar::Inject(const engine::Resolver& resolver) {
    context_ = &resolver.GetContext();
}

void MetaUIHealthBar::Init(std::shared_ptr<Health> health,
                           std::shared_ptr<BattleEffectManager> effectManager) {
    health_ = std::move(health);
    effectManager_ = std::move(effectManager);
    // Dropped even when the new health or manager is null, so the bar stops following the previous
    // ones.
    healthChanged_.Reset();
    effectApplied_.Reset();
    if (health_) {
        // The subscription exists only while health_ is set, which is why OnHealthChanged uses
        // health_ without a test.
        healthChanged_ = health_->Changed().Subscribe(
            [this](double amount, bool isPlus) { OnHealthChanged(amount, isPlus); });
        UpdateInfo(health_->Value(), health_->MaxValue());
    }
    if (effectManager_)
        effectApplied_ = effectManager_->EffectApplied().Subscribe(
            [this](EquipPropertyType type, double value) { OnEffectApplied(type, value); });
}

std::vector<engine::Graphic*> MetaUIHealthBar::Floating() const {
    std::vector<engine::Graphic*> live;
    for (const auto& element : floating_) {
        if (engine::Graphic* graphic = element.Get())
            live.push_back(graphic);
    }
    return live;
}

void MetaUIHealthBar::OnHealthChanged(double amount, bool isPlus) {
    // Comes before the threshold, so a change of 0.4 still updates the bar although no number
    // floats.
    UpdateInfo(health_->Value(), health_->MaxValue());
    if (amount < 1)
        return;
    engine::GameObject* made = Make(HealthTextTemplate);
    auto* text = made ? made->GetComponentInChildren<engine::Text>(true) : nullptr;
    if (!text)
        return;
    text->SetText((isPlus ? "+" : "-") + WalletService::ConvertMoney(amount));
    text->SetColor(isPlus ? PlusColor : MinusColor);
    text->SetOutlineColor(isPlus ? PlusOutline : MinusOutline);
    Float(*text);
}

void MetaUIHealthBar::OnEffectApplied(EquipPropertyType type, double value) {
    if (value < 1)
        return;
    engine::GameObject* made = Make(EffectImageTemplate);
    auto* image = made ? made->GetComponentInChildren<engine::Image>(true) : nullptr;
    if (!image)
        return;
    const auto index = static_cast<size_t>(type);
    // An effect number past the end of EffectSprites gives a null sprite instead of an
    // out-of-range read.
    image->SetSprite(index < EffectSprites.size() ? EffectSprites[index] : nullptr);
    Float(*image);
}

engine::GameObject* MetaUIHealthBar::Make(const engine::Template* from) {
    auto* instantiator = context_ ? context_->TryResolve<engine::TemplateInstantiator>() : nullptr;
    if (!from || !instantiator)
        return nullptr;
    return instantiator->Instantiate(*from, *context_, &GetGameObject());
}

void MetaUIHealthBar::Float(engine::Graphic& element) {
    // Elements that left the list or the scene are gone from the stack.
    std::erase_if(floating_, [](const engine::Handle<engine::Graphic>& h) { return !h.Alive(); });
    engine::Transform& transform = element.GetTransform();
    // The new element isn't in the list yet, so the size counts those below it. With two still
    // rising, the third starts at 0.9 and the relative move takes it to 1.35.
    transform.SetLocalPosition({0, kStep * static_cast<float>(floating_.size()), 0});
    element.GetGameObject().SetActive(true);
    floating_.emplace_back(element);
    engine::Sequence sequence = GetEngine().Tweens().CreateSequence();
    sequence.Append(engine::TweenLocalMove(transform, {0, kStep, 0}, kRiseSeconds).SetRelative());
    sequence.Join(engine::TweenFade(element, 1, kRiseSeconds).From(kStartAlpha));
    // Leaving the list once risen, after 0.3 seconds, frees the step for the next element while
    // this one holds and fades. The object itself is destroyed at 0.9 seconds.
    sequence.AppendCallback([self = engine::Handle<MetaUIHealthBar>(this)] {
        // The front is the one that has finished, as elements are added in starting order and all
        // rise for the same time.
        if (MetaUIHealthBar* bar = self.Get(); bar && !bar->floating_.empty())
            bar->floating_.erase(bar->floating_.begin());
    });
    sequence.AppendInterval(kHoldSeconds);
    sequence.Append(engine::TweenFade(element, 0, kFadeSeconds));
    sequence.AppendCallback([made = engine::Handle<engine::GameObject>(element.GetGameObject())] {
        if (engine::GameObject* object = made.Get())
            object->Destroy();
    });
    sequence.SetLink(element.GetGameObject());
}

}  // namespace game
