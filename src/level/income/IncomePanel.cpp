/*
 * Fills the offline income window once from OfflineIncomeService and turns its buttons into claims
 * on that service. Start writes the sum, the fill and the time label, binds the four buttons, then
 * starts a routine that watches for a rewarded ad. The panel computes no payout itself: each claim
 * calls the service, which decides whether anything is paid, and then closes the window.
 */
#include "level/income/IncomePanel.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/Console.h"
#include "engine/di/Context.h"
#include "infrastructure/audio/AudioExtensions.h"
#include "infrastructure/shared/GameProperties.h"
#include "infrastructure/widgets/ButtonStateSwitcher.h"
#include "level/income/OfflineIncomeService.h"

namespace game {

void IncomePanel::Inject(const engine::Resolver& resolver) {
    WindowsWithContent::Inject(resolver);
    _offlineIncomeService = resolver.TryResolve<OfflineIncomeService>();
}

// Part minutes are dropped and negative times count as 0. With maxTime 2, 2759 seconds give
// "45m/2h", 5400 give "1h 30m/2h", and 7200 or more give "2h/2h".
std::string IncomePanel::TimeLabel(double secondsPassed, int maxTime) {
    const auto minutesPassed = static_cast<long long>(std::floor(std::max(0.0, secondsPassed) / 60.0));
    const long long hours = minutesPassed / 60;
    const long long minutes = minutesPassed % 60;
    if (hours >= maxTime)
        return fmt::format("{0}h/{1}h", maxTime, maxTime);
    if (hours > 0)
        return fmt::format("{0}h {1}m/{2}h", hours, minutes, maxTime);
    return fmt::format("{0}m/{1}h", minutes, maxTime);
}

void IncomePanel::Bind(engine::Button* button, void (IncomePanel::*action)()) {
    if (!button)
        return;
    // The click holds a handle instead of a bare this, so a click that comes after the panel is
    // gone does nothing.
    AudioExtensions::ClickWithSound(*button, [self = engine::Handle<IncomePanel>(this), action] {
        if (IncomePanel* p = self.Get())
            (p->*action)();
    });
}

void IncomePanel::Start() {
    if (!_offlineIncomeService) {
        engine::Console::LogError("IncomePanel: the level has no offline income");
        return;
    }
    const OfflineIncomeService& service = *_offlineIncomeService;
    if (engine::Text* income = IncomeText.Get()) {
        const std::string* gold = GameProperties::CurrencyText().Find(CurrencyType::Gold);
        income->SetText((gold ? *gold : std::string()) + service.ConvertIncome());
    }
    if (engine::Image* fill = Fill.Get()) {
        // The cap is in minutes, to match WholeMinutes: 90 minutes of a 2 hour maximum fill 90 /
        // 120 = 0.75. A time multiplier above 1 can push the counted minutes past this cap, hence
        // the limit of 1. A zero cap shows a full bar and avoids the division.
        const double cap = static_cast<double>(service.MaxTime()) * 60.0;
        fill->SetFillAmount(cap > 0 ? static_cast<float>(std::min(1.0, service.WholeMinutes() / cap)) : 1.0f);
    }
    if (engine::Text* time = TimeText.Get())
        time->SetText(TimeLabel(service.TimePassed(), service.MaxTime()));
    Bind(CloseButton.Get(), &IncomePanel::Claim);
    Bind(GetButton.Get(), &IncomePanel::Claim);
    Bind(GetX2.Get(), &IncomePanel::ClaimX2);
    Bind(GetX3.Get(), &IncomePanel::ClaimX3);
    if (ButtonStateSwitcher* x3 = ButtonStateSwitcherX3.Get())
        x3->Switch(service.CanBuy() ? ButtonStateType::Active : ButtonStateType::Inactive);
    StartRoutine(WaitForAd());
}

engine::Routine IncomePanel::WaitForAd() {
    // Asks once a second and ends at the first ready answer. If an ad is ready at the start, the
    // button becomes active without any wait.
    while (_offlineIncomeService && !_offlineIncomeService->IsAdsReady()) {
        if (ButtonStateSwitcher* x2 = ButtonStateSwitcherX2.Get())
            x2->Switch(ButtonStateType::Inactive);
        co_await engine::WaitSeconds{1};
    }
    if (ButtonStateSwitcher* x2 = ButtonStateSwitcherX2.Get())
        x2->Switch(ButtonStateType::Active);
}

void IncomePanel::Claim() {
    if (_offlineIncomeService)
        _offlineIncomeService->OnEarned(1);
    Close();
}

void IncomePanel::ClaimX2() {
    // Closed before the ad's outcome is known.
    if (_offlineIncomeService)
        _offlineIncomeService->ShowReward();
    Close();
}

void IncomePanel::ClaimX3() {
    if (_offlineIncomeService)
        _offlineIncomeService->OnEarnedX3();
    Close();
}

}  // namespace game
