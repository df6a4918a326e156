#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "infrastructure/starters/IOfflineIncomeService.h"

namespace engine {
class Engine;
}

namespace game {

class AdInterstitialManager;
class UIManager;
class WalletService;
class WorkshopService;

// What the shop earned while the game was away, capped, offered in the income window when a level
// starts and when the app comes back: taken once, doubled for a rewarded ad or tripled for crystals.
// An offer pays once; the time away counts from the saved LastDate, which never moves backwards, so
// a clock set back offers nothing and gains nothing once it is set right.
class OfflineIncomeService : public IOfflineIncomeService {
public:
    static constexpr std::string_view PLACEMENT = "offline_income_x2";

    OfflineIncomeService(UIManager& uiManager, WalletService& walletService,
                         AdInterstitialManager& adInterstitialManager, WorkshopService& workshopService,
                         engine::Engine& engine);

    // Works out the offer and, when there is one, queues the income window. While that window is
    // open or waiting the shown offer stays as it is.
    void Init(int maxTime, int incomeStartTime) override;
    // Pays the offer times the multiplier; nothing once it is paid.
    void OnEarned(float multiplier);
    // The triple claim: refused when the crystals fall short, else they are charged first.
    void OnEarnedX3();
    // The x2 ad; a watched one pays twice over.
    void ShowReward();
    void TryGetReward(bool result);

    bool IsAdsReady() const;
    bool CanBuy() const;

    double Income() const { return _income; }
    // The income as short money text.
    std::string ConvertIncome() const;
    // Seconds counted, capped.
    double TimePassed() const { return _timePassed; }
    int MaxTime() const { return _maxTime; }
    int WholeMinutes() const;
    // An offer was made and is not paid yet.
    bool HasOffer() const { return _income > 0 && !paid_; }
    // The income window is open or waiting.
    bool IsPanelShown() const;

    // Seconds away, income, time multiplier, income multiplier.
    engine::Event<float, double, float, float>& OfflineEarningsShown() { return offlineEarningsShown_; }
    engine::Event<>& OfflineEarningClaimed() { return offlineEarningClaimed_; }

private:
    UIManager& _uiManager;
    WalletService& _walletService;
    AdInterstitialManager& _adInterstitialManager;
    WorkshopService& workshopService_;
    engine::Engine& engine_;
    double _income = 0;
    double _timePassed = 0;
    int _maxTime = 0;
    int _incomeStartTime = 0;
    float _incomeMultiplier = 1;
    float _timeMultiplier = 1;
    int _incomeX3Price = 10;
    bool paid_ = false;
    engine::Event<float, double, float, float> offlineEarningsShown_;
    engine::Event<> offlineEarningClaimed_;
    // An ad that ends after the scene must find the service gone.
    std::shared_ptr<char> lifetime_ = std::make_shared<char>();
};

}  // namespace game
