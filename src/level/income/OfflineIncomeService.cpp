/*
 * Computes what the workshops earned while the game was away and pays it at most once per offer.
 * Init turns the time since the saved LastDate into a capped time and an income, then asks
 * UIManager for the window. The window's claims all end in OnEarned: directly, after a crystal
 * charge, or from the ad callback. HasOffer guards the payment, and paying moves LastDate forward
 * so the next Init counts from the claim.
 */
#include "level/income/OfflineIncomeService.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>

#include "engine/core/Console.h"
#include "engine/runtime/Engine.h"
#include "infrastructure/save/SaveLoadService.h"
#include "infrastructure/shared/DateTimeExtensions.h"
#include "infrastructure/windows/UIManager.h"
#include "kit/ads/IAdsService.h"
#include "level/staff/SavedSkillValues.h"
#include "level/wallet/WalletService.h"
#include "level/workshops/WorkshopService.h"
#include "monetization/AdInterstitialManager.h"

namespace game {

OfflineIncomeService::OfflineIncomeService(UIManager& uiManager, WalletService& walletService,
                                           AdInterstitialManager& adInterstitialManager,
                                           WorkshopService& workshopService, engine::Engine& engine)
    : _uiManager(uiManager),
      _walletService(walletService),
      _adInterstitialManager(adInterstitialManager),
      workshopService_(workshopService),
      engine_(engine) {}

// A window still waiting in the queue counts as shown too, since its offer must not change before
// it opens.
bool OfflineIncomeService::IsPanelShown() const {
    const auto& queue = _uiManager.Queue();
    return _uiManager.Windows().Has(WindowId::IncomePanel) ||
           std::find(queue.begin(), queue.end(), WindowId::IncomePanel) != queue.end();
}

void OfflineIncomeService::Init(int maxTime, int incomeStartTime) {
    // The window shows one sum; it must pay that one.
    if (IsPanelShown())
        return;
    _maxTime = maxTime;
    _incomeStartTime = incomeStartTime;
    // Cleared before the early returns below, so that leaving Init without an offer also makes
    // HasOffer false.
    _income = 0;
    paid_ = false;

    const engine::IWallClock& clock = engine_.WallClock();
    const GeneralData& general = *SaveLoadService::Storage().GeneralData;
    const engine::UtcSeconds last = DateTimeExtensions::GetDateTime(general.LastDate, clock);
    // A clock behind the stored time has been away for no time at all.
    const double away =
        std::max(0.0, std::chrono::duration<double>(engine::UtcNowSeconds(clock) - last).count());

    const SavedSkillValues skills;
    const std::optional<float> extender = skills.SkillValue(SkillType::Time_Extender);
    _timeMultiplier = extender.value_or(1.0f);
    _incomeMultiplier = skills.SkillValue(SkillType::Bedtime).value_or(1.0f);
    // maxTime is in hours and the cap in seconds: 2 hours with a time multiplier of 1.5 give 10800
    // seconds.
    const double cap = static_cast<double>(maxTime) * 3600.0 * static_cast<double>(_timeMultiplier);
    _timePassed = away / 60.0 < cap / 60.0 ? away : cap;

    // incomeStartTime is in minutes and must be exceeded, not just reached: with 5, exactly 300
    // seconds offer nothing while 301 do. Without any workshop levels there is nothing to earn
    // either.
    if (!(_timePassed / 60.0 > static_cast<double>(incomeStartTime)) ||
        SaveLoadService::Storage().WorkshopData.WorkshopsLevels.Empty())
        return;
    // Profit is taken per whole minute, so a profit of 20 over 90 minutes with an income
    // multiplier of 1.5 makes 2700.
    _income = workshopService_.GetAllProfit() * static_cast<double>(WholeMinutes()) *
              static_cast<double>(_incomeMultiplier);
    // Written as a negated test so that NaN is dropped along with zero and negative sums.
    if (!(_income > 0)) {
        _income = 0;
        return;
    }
    offlineEarningsShown_.Raise(static_cast<float>(_timePassed), _income, _timeMultiplier, _incomeMultiplier);
    _uiManager.TryCreateWindow(WindowId::IncomePanel, UIContainerId::None);
}

int OfflineIncomeService::WholeMinutes() const {
    return static_cast<int>(std::floor(_timePassed / 60.0));
}

std::string OfflineIncomeService::ConvertIncome() const {
    return WalletService::ConvertMoney(_income);
}

void OfflineIncomeService::OnEarned(float multiplier) {
    if (!HasOffer())
        return;
    // Set before the wallet and the event are touched, so a listener that calls back into a claim
    // finds no offer left.
    paid_ = true;
    DateTimeExtensions::SetLaterDateTime(engine_.WallClock().UtcNow(),
                                         SaveLoadService::Storage().GeneralData->LastDate);
    _walletService.SetCurrentMoney(_walletService.CurrentMoney() + _income * static_cast<double>(multiplier));
    offlineEarningClaimed_.Raise();
}

void OfflineIncomeService::OnEarnedX3() {
    // Tested before the charge, because OnEarned would refuse a paid offer only after the crystals
    // were gone.
    if (!HasOffer())
        return;
    if (!CanBuy()) {
        engine::Console::LogWarning("OfflineIncomeService: the triple claim costs " +
                                    std::to_string(_incomeX3Price) + " crystals; nothing is paid");
        return;
    }
    _walletService.SetCurrentCrystal(_walletService.CurrentCrystal() - _incomeX3Price);
    OnEarned(3);
    // "hard_currency_spent" ("offline_income", the price) joins here with the game analytics.
}

void OfflineIncomeService::ShowReward() {
    // The callback checks the weak pointer before it uses this, which may be destroyed while the
    // ad runs. It depends on the service and not on the window, so closing the window does not
    // lose the reward.
    _adInterstitialManager.ShowReward(std::string(PLACEMENT),
                                      [this, alive = std::weak_ptr<char>(lifetime_)](bool result) {
                                          if (!alive.expired())
                                              TryGetReward(result);
                                      });
}

void OfflineIncomeService::TryGetReward(bool result) {
    // An unsuccessful ad leaves the offer unpaid and LastDate as it was.
    if (result)
        OnEarned(2);
}

bool OfflineIncomeService::IsAdsReady() const {
    kit::IAdsService* ads = _adInterstitialManager.Ads();
    return ads && ads->IsRewardedAdReady();
}

bool OfflineIncomeService::CanBuy() const {
    return _walletService.CurrentCrystal() >= _incomeX3Price;
}

}  // namespace game
