/*
 * Polls a predicate on a countdown and opens or closes one arrow window to match the answer. Tick
 * drives Check, which can also be called directly; the handle to the window is what tells it
 * whether an arrow is showing.
 */
#include "infrastructure/helpers/BuyInfo.h"

#include "engine/di/Context.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/RectTransform.h"

namespace game {

void BuyInfo::Inject(const engine::Resolver& resolver) {
    MonoCache::Inject(resolver);
    _workshopService = resolver.TryResolve<IUpgradeArrowFactory>();
}

void BuyInfo::Init(std::function<bool()> condition) {
    _condition = std::move(condition);
    _timeRemaining = TimeInterval;
}

void BuyInfo::Tick() {
    // The tick that uses up the interval still returns, so the check runs on the one after: 0.15
    // with steps of 0.1 goes to 0.05, then -0.05, and the third tick checks.
    if (_timeRemaining > 0) {
        _timeRemaining -= GetEngine().GetTime().DeltaTime();
        return;
    }
    Check();
    _timeRemaining = TimeInterval;
}

void BuyInfo::Check() {
    if (!_condition)
        return;
    const bool canAfford = _condition();
    const bool shown = Arrow() != nullptr;
    if (!canAfford) {
        if (shown)
            Close();
        return;
    }
    if (shown || !_workshopService)
        return;
    engine::Transform* point = ArrowWidgetPoint.Get();
    IUpgradeArrow* arrow = nullptr;
    if (IsWorldPos) {
        arrow = _workshopService->CreateUpgradeArrow(ContainerId);
    } else if (point) {
        arrow = _workshopService->CreateUpgradeArrow(*point);
    }
    // The layer overload gives none while another arrow is open.
    if (!arrow)
        return;
    _arrowWidget = engine::Handle<engine::Component>(arrow->Window());
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&arrow->Window().GetTransform()))
        rect->SetAnchoredPosition({0, 0});
    // Without a point, the arrow is anchored at this component's own position.
    if (IsWorldPos)
        arrow->Init(point ? point->Position() : GetTransform().Position(), true);
}

void BuyInfo::Close() {
    if (IUpgradeArrow* arrow = Arrow())
        arrow->Close();
    // Emptied at once, so the next Check sees no arrow and may open a new one.
    _arrowWidget = {};
}

IUpgradeArrow* BuyInfo::Arrow() const {
    return dynamic_cast<IUpgradeArrow*>(_arrowWidget.Get());
}

}  // namespace game
