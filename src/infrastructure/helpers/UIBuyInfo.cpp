/*
 * Polls a predicate on a countdown and keeps one arrow, instantiated from its own template under
 * the widget point, in step with the answer. Unlike BuyInfo it needs no arrow factory and runs
 * from Update.
 */
#include "infrastructure/helpers/UIBuyInfo.h"

#include "engine/di/Context.h"
#include "engine/resources/TemplateInstantiator.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/RectTransform.h"

namespace game {

void UIBuyInfo::Inject(const engine::Resolver& resolver) {
    context_ = &resolver.GetContext();
    instantiator_ = resolver.TryResolve<engine::TemplateInstantiator>();
}

void UIBuyInfo::Init(std::function<bool()> condition) {
    _condition = std::move(condition);
    // A full interval passes before the first check.
    _timeRemaining = TimeInterval;
}

void UIBuyInfo::Update() {
    if (_timeRemaining > 0) {
        _timeRemaining -= GetEngine().GetTime().DeltaTime();
        return;
    }
    Check();
    _timeRemaining = TimeInterval;
}

void UIBuyInfo::Check() {
    if (!_condition)
        return;
    const bool canAfford = _condition();
    // The handle also reports an arrow destroyed elsewhere, so a new one can then be made.
    const bool shown = _arrowWidget.Alive();
    if (!canAfford) {
        if (shown)
            Close();
        return;
    }
    engine::Transform* point = ArrowWidgetPoint.Get();
    // Each of these is needed to build the arrow; if one is missing, nothing is shown and the next
    // check tries again.
    if (shown || !ArrowTemplate || !point || !context_ || !instantiator_)
        return;
    engine::GameObject* arrow =
        instantiator_->Instantiate(*ArrowTemplate, *context_, &point->GetGameObject());
    if (!arrow)
        return;
    _arrowWidget = engine::Handle<engine::GameObject>(arrow);
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&arrow->GetTransform())) {
        rect->SetAnchoredPosition({0, 0});
        rect->SetSizeDelta(Size);
    }
}

void UIBuyInfo::Close() {
    if (engine::GameObject* arrow = _arrowWidget.Get())
        arrow->Destroy();
    _arrowWidget = {};
}

}  // namespace game
