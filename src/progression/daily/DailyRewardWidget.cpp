/*
 * Draws one day of the daily reward cycle and passes its tap to the service. Init stores the
 * service and the day index, fills the fixed texts and icon from the day's record, then calls
 * Refresh, which sets the parts that follow the day's state. The state is read from the service at
 * each Refresh and not kept here, so a change there shows after the next Refresh. The big variant
 * runs the same path and then adds the second reward.
 */
#include "progression/daily/DailyRewardWidget.h"

#include <cmath>

#include <fmt/format.h>

#include "adapters/device/Haptics.h"
#include "engine/di/Context.h"
#include "infrastructure/audio/AudioExtensions.h"
#include "infrastructure/countdown/UITimer.h"
#include "progression/daily/DailyRewardService.h"
#include "progression/rewards/DataReward.h"

namespace game {

namespace {

// "{0}x" of a reward's amount, rounded half to even.
std::string CountLabel(const DailyRewardConfig& config, size_t index) {
    // A missing or null reward counts as 0 and gives "0x"; an amount of 2.5 gives "2x" and 3.5
    // gives "4x".
    const auto& rewards = config.Rewards;
    const double count = index < rewards.size() && rewards[index] ? rewards[index]->Count() : 0;
    return fmt::format("{}x", static_cast<long long>(std::nearbyint(count)));
}

const engine::Sprite* IconOf(const DailyRewardConfig& config, size_t index) {
    return index < config.Icons.size() ? config.Icons[index] : nullptr;
}

}  // namespace

void DailyRewardWidget::Inject(const engine::Resolver& resolver) {
    haptics_ = resolver.TryResolve<adapters::IHaptics>();
}

// Null before Init and for a day past the end of the cycle, so callers must test it. The pointer
// leads into the service's own record.
const DailyRewardConfig* DailyRewardWidget::Config() const {
    if (!service_)
        return nullptr;
    const auto& days = service_->DailyRewards().RewardConfig;
    return day_ < days.size() ? &days[day_] : nullptr;
}

void DailyRewardWidget::Init(DailyRewardService& service, size_t day) {
    service_ = &service;
    day_ = day;
    if (engine::Text* text = DayText.Get())
        text->SetText(fmt::format("Day {}", day + 1));
    // Init may run again for another day. The flag keeps the handler from being attached a second
    // time, and since OnTap reads service_ and day_ at the tap, the first binding serves the new
    // day too.
    if (engine::Button* button = Button.Get(); button && !bound_) {
        bound_ = true;
        AudioExtensions::ClickWithSound(
            *button, [this] { OnTap(); }, haptics_);
    }
    if (const DailyRewardConfig* config = Config()) {
        if (engine::Text* count = CountText.Get())
            count->SetText(CountLabel(*config, 0));
        if (engine::Image* icon = Icon.Get())
            icon->SetSprite(IconOf(*config, 0));
    }
    Refresh();
}

void DailyRewardWidget::Refresh() {
    if (!service_)
        return;
    const ButtonStateType state = service_->GetState(day_);
    if (ButtonStateSwitcher* switcher = StateSwitcher.Get())
        switcher->Switch(state);
    if (UITimer* timer = Timer.Get()) {
        // Only a day in the Inactive state gets the countdown; for the others the timer is closed
        // and its source cleared, so a widget that leaves this state stops following the midnight
        // timer.
        if (state == ButtonStateType::Inactive) {
            timer->Init(service_->ReverseTimer());
        } else {
            timer->Close();
            timer->Init(nullptr);
        }
    }
    // The state None stands for a claimed day: the button goes and the mark takes its place.
    const bool claimed = state == ButtonStateType::None;
    if (engine::Button* button = Button.Get())
        button->GetGameObject().SetActive(!claimed);
    if (engine::GameObject* mark = ClaimedMark.Get())
        mark->SetActive(claimed);
}

void DailyRewardWidget::OnTap() {
    if (!service_)
        return;
    // One tap claims all claimable days, not just this one, while the Refresh after it redraws
    // this widget alone.
    service_->TryGetReward();
    Refresh();
}

// The base Init must come first, because it writes the plain "Day 7" that is replaced here by "Day
// 7 Reward!" for day index 6.
void DailyBigRewardWidget::Init(DailyRewardService& service, size_t day) {
    DailyRewardWidget::Init(service, day);
    if (engine::Text* text = DayText.Get())
        text->SetText(fmt::format("Day {} Reward!", day + 1));
    if (const DailyRewardConfig* config = Config()) {
        if (engine::Text* count = SecondCountText.Get())
            count->SetText(CountLabel(*config, 1));
        if (engine::Image* icon = SecondIcon.Get())
            icon->SetSprite(IconOf(*config, 1));
    }
}

}  // namespace game
