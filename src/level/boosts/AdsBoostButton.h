#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "infrastructure/enums/MoneyBoostType.h"
#include "infrastructure/ticks/ITick.h"
#include "infrastructure/ticks/MonoCache.h"
#include "infrastructure/widgets/ButtonWithText.h"
#include "level/skills/IUpdateInfo.h"

namespace game {

class ButtonStateSwitcher;
class MoneyBoostService;
class SkillsService;
class UITimer;

// The HUD button of the ad money boost: what one ad gives, the boost's countdown and how full it
// is, and the ad itself. It takes taps while a rewarded ad is ready and the boost is not full, or
// while the next boost is free.
class AdsBoostButton : public MonoCache, public IFixedTick, public IUpdateInfo {
public:
    engine::Handle<ButtonWithText> ButtonWithTextHandle;
    engine::Handle<UITimer> Timer;
    engine::Handle<engine::CanvasGroup> CanvasGroup;
    engine::Handle<engine::Image> ProgressFill;
    engine::Handle<ButtonStateSwitcher> StateSwitcher;
    engine::Handle<engine::GameObject> TimerContent;
    engine::Handle<engine::Text> TimeText;

    void Inject(const engine::Resolver& resolver) override;

    // The texts: "FREE" or the minutes one ad gives, and the boost's multiplier.
    void UpdateInfo() override;
    void FixedTick() override;
    // The next boost comes without an ad.
    void Free();
    ButtonWithText* Button() const { return ButtonWithTextHandle.Get(); }
    bool IsFree() const { return _isFree; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Click();
    void BindTimer();
    void SetFill();

    MoneyBoostService* _moneyBoostService = nullptr;  // the scene's, which outlives the HUD
    SkillsService* _skillsService = nullptr;
    bool _isFree = false;
    engine::Subscription boostStarted_;
    engine::Subscription progressChanged_;
    engine::Subscription timerCompleted_;
};

}  // namespace game
