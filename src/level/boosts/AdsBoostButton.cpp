/*
 * Keeps the ad boost's button in step with MoneyBoostService. While the button is enabled, the
 * service's events rebind the countdown and redraw the fill, and each fixed tick polls whether a
 * tap is allowed, because ad readiness is not announced by an event used here. A tap either spends
 * the free boost at once or asks the service for a rewarded ad. Inject has to run before OnEnable
 * and Start, which use the two services it resolves and skip what depends on one that is absent.
 */
#include "level/boosts/AdsBoostButton.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/di/Context.h"
#include "infrastructure/audio/AudioExtensions.h"
#include "infrastructure/countdown/UITimer.h"
#include "infrastructure/save/SaveLoadService.h"
#include "infrastructure/widgets/ButtonStateSwitcher.h"
#include "infrastructure/widgets/ButtonWithText.h"
#include "level/boosts/MoneyBoostService.h"
#include "level/skills/SkillsService.h"

namespace game {

void AdsBoostButton::Inject(const engine::Resolver& resolver) {
    MonoCache::Inject(resolver);
    _moneyBoostService = resolver.TryResolve<MoneyBoostService>();
    _skillsService = resolver.TryResolve<SkillsService>();
}

void AdsBoostButton::Start() {
    UpdateInfo();
    // The minutes and the multiplier shown depend on skills, so the button registers with the
    // skills service as an IUpdateInfo.
    if (_skillsService)
        _skillsService->AddUpdateComponent(*this);
    // The click captures a handle and not this, so a click on a destroyed button does nothing.
    if (ButtonWithText* button = ButtonWithTextHandle.Get())
        AudioExtensions::ClickWithSound(*button, [self = engine::Handle<AdsBoostButton>(this)] {
            if (AdsBoostButton* b = self.Get())
                b->Click();
        });
}

void AdsBoostButton::OnEnable() {
    MonoCache::OnEnable();
    if (_moneyBoostService) {
        // An extended boost gets a new countdown object and raises this event again, so the timer
        // is rebound each time and not only at the first start.
        boostStarted_ = _moneyBoostService->BoostStarted().Subscribe([this](MoneyBoostType type) {
            if (type == MoneyBoostType::Ad_Boosts)
                BindTimer();
        });
        progressChanged_ = _moneyBoostService->ProgressChanged().Subscribe([this](float) { SetFill(); });
    }
    if (UITimer* timer = Timer.Get())
        timerCompleted_ = timer->Completed.Subscribe([this] {
            if (engine::GameObject* content = TimerContent.Get())
                content->SetActive(false);
        });
    // Events raised while the button was disabled were missed, so the current countdown and fill
    // are read once here.
    BindTimer();
    SetFill();
}

void AdsBoostButton::OnDisable() {
    // The callbacks capture this, so they are dropped while the button is disabled; OnEnable
    // subscribes afresh.
    boostStarted_ = {};
    progressChanged_ = {};
    timerCompleted_ = {};
    if (UITimer* timer = Timer.Get())
        timer->Close();
    MonoCache::OnDisable();
}

void AdsBoostButton::BindTimer() {
    ReverseTimer* countdown =
        _moneyBoostService ? _moneyBoostService->GetTimer(MoneyBoostType::Ad_Boosts) : nullptr;
    UITimer* timer = Timer.Get();
    if (timer)
        timer->Init(countdown);
    // The content shows only when a countdown exists and the UI timer holds it after Init; with no
    // running boost it is hidden.
    if (engine::GameObject* content = TimerContent.Get())
        content->SetActive(timer && countdown && timer->ReverseTimer());
}

void AdsBoostButton::SetFill() {
    if (engine::Image* fill = ProgressFill.Get())
        fill->SetFillAmount(SaveLoadService::Storage().GeneralData->ADBoostProgress);
}

void AdsBoostButton::UpdateInfo() {
    if (!_moneyBoostService)
        return;
    if (engine::Text* time = TimeText.Get())
        time->SetText(
            _isFree ? std::string("FREE")
                    : fmt::format("+ {0} min", static_cast<int>(std::floor(_moneyBoostService->Time()))));
    if (ButtonWithText* button = ButtonWithTextHandle.Get(); button && button->TextMesh())
        button->TextMesh()->SetText(fmt::format("Boost x{0}", _moneyBoostService->Multiplier()));
}

void AdsBoostButton::FixedTick() {
    // A free boost needs no ad, so it skips both the ad readiness and the blocked progress tests.
    const bool interactable = _isFree || (_moneyBoostService && _moneyBoostService->CheckAds());
    if (engine::CanvasGroup* group = CanvasGroup.Get())
        group->SetInteractable(interactable);
    if (ButtonStateSwitcher* switcher = StateSwitcher.Get())
        switcher->Switch(interactable ? ButtonStateType::Active : ButtonStateType::Inactive);
}

void AdsBoostButton::Free() {
    _isFree = true;
    UpdateInfo();
}

void AdsBoostButton::Click() {
    if (!_moneyBoostService)
        return;
    if (_isFree) {
        // This overload grants the boost without an ad, or extends a running one. The flag is
        // cleared before UpdateInfo, which would otherwise write "FREE" again.
        _moneyBoostService->TryBoost();
        _isFree = false;
        UpdateInfo();
        return;
    }
    _moneyBoostService->ShowReward();
}

}  // namespace game
