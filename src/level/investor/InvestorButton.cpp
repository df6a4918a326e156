/*
 * Shows the current visit's reward on the HUD and drains a ring along with the visit's
 * ReverseTimer. Init takes the timer and sets the icons, and Follow subscribes to its updates and
 * completion. Disabling drops the subscriptions but keeps the timer handle, so enabling can pick
 * the same countdown up again. Taps go to InvestorService.
 */
#include "level/investor/InvestorButton.h"

#include <algorithm>

#include "engine/di/Context.h"
#include "infrastructure/audio/AudioExtensions.h"
#include "infrastructure/helpers/SpriteExtensions.h"
#include "infrastructure/ticks/ReverseTimer.h"
#include "level/investor/InvestorService.h"
#include "level/wallet/WalletService.h"

namespace game {

void InvestorButton::Inject(const engine::Resolver& resolver) {
    _investorService = resolver.TryResolve<InvestorService>();
    _walletService = resolver.TryResolve<WalletService>();
}

void InvestorButton::Start() {
    if (engine::Button* button = Button.Get())
        AudioExtensions::ClickWithSound(*button, [self = engine::Handle<InvestorButton>(this)] {
            if (InvestorButton* b = self.Get(); b && b->_investorService)
                b->_investorService->CreateWindow();
        });
}

void InvestorButton::Init(ReverseTimer& timer) {
    timer.UpdateEveryTime = true;
    timer_ = engine::Handle<ReverseTimer>(&timer);
    // The time left at this moment becomes the full ring. If Init is called with 10 seconds left,
    // the ring stands at 0.4 when 4 remain.
    fullTime_ = timer.RemainingSeconds();
    UpdateRewardCount();
    const bool crystal = _investorService && _investorService->CurrencyType() == CurrencyType::Crystal;
    const bool event = _investorService && _investorService->IsEvent();
    if (engine::Image* currency = CurrencyIcon.Get())
        currency->SetSprite(SpriteExtensions::Get(crystal ? SpriteId::Crystal
                                                          : (event ? SpriteId::EventGold : SpriteId::Gold)));
    if (engine::Image* icon = Icon.Get())
        icon->SetSprite(crystal ? CrystalIcon : (event ? EventIcon : GoldIcon));
    Follow();
    if (engine::Image* fill = TimerFill.Get())
        fill->SetFillAmount(1);
}

void InvestorButton::UpdateRewardCount() {
    engine::Text* text = RewardCount.Get();
    if (!text || !_investorService)
        return;
    text->SetText(_investorService->CurrencyType() == CurrencyType::Gold
                      ? WalletService::ConvertMoney(_investorService->GetRewardGold())
                      : std::to_string(_investorService->GetRewardCrystal()));
}

void InvestorButton::OnEnable() {
    // The shown reward is refreshed whenever the money changes. The handler captures this, so the
    // subscription is kept in a member that OnDisable clears.
    if (_walletService)
        moneyChanged_ = _walletService->MoneyChanged().Subscribe([this](double) { UpdateRewardCount(); });
    Follow();
    // Updates were not heard while the button was disabled, so the ring catches up at once.
    SetFill();
}

void InvestorButton::OnDisable() {
    updated_ = {};
    completed_ = {};
    moneyChanged_ = {};
}

void InvestorButton::Follow() {
    // Old subscriptions go first, so a second Init or a new enable never leaves the button
    // listening to an earlier timer.
    updated_ = {};
    completed_ = {};
    ReverseTimer* timer = timer_.Get();
    if (!timer)
        return;
    updated_ = timer->Updated.Subscribe([this] { SetFill(); });
    completed_ = timer->Completed.Subscribe([this] {
        updated_ = {};
        completed_ = {};
        timer_ = {};
    });
}

void InvestorButton::SetFill() {
    const ReverseTimer* timer = timer_.Get();
    engine::Image* fill = TimerFill.Get();
    // fullTime_ is 0 until Init has run, and this test keeps it out of the division below.
    if (!timer || !fill || fullTime_ <= 0)
        return;
    fill->SetFillAmount(std::clamp(timer->RemainingSeconds() / fullTime_, 0.0f, 1.0f));
}

}  // namespace game
