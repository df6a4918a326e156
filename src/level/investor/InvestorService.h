#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/di/Lifecycle.h"
#include "infrastructure/enums/CurrencyType.h"
#include "infrastructure/enums/SkillType.h"
#include "infrastructure/ticks/ReverseTimer.h"
#include "level/investor/DataInvestor.h"
#include "level/investor/Investor.h"
#include "level/investor/InvestorPanel.h"

namespace engine {
class Engine;
class ResourceStore;
}  // namespace engine

namespace game {

class AdInterstitialManager;
class GameFactory;
class UIManager;
class WalletService;
class WorkshopService;
struct DataScene;

// The investor who visits the level's investor spot from time to time and offers gold, or with
// Investor_Luck sometimes crystals, for a rewarded ad; every fifth claim adds a crystal bonus. The
// waits and visits run on unscaled time. A visit pays once and only while it runs: once it has
// ended the window, the ad and the claim do nothing.
class InvestorService : public engine::IInitializable {
public:
    static constexpr std::string_view PLACEMENT = "investor";
    static constexpr int TOTAL_SLOTS = 5;

    // The record comes from the resources; without them, or a readable record, it keeps its defaults.
    InvestorService(UIManager& uiManager, GameFactory& gameFactory, WalletService& walletService,
                    const DataScene& dataScene, AdInterstitialManager& adInterstitialManager,
                    WorkshopService& workshopService, engine::Engine& engine,
                    engine::ResourceStore* resources = nullptr);

    // The first wait, when the scene has an investor spot.
    void Initialize() override;

    double GetRewardGold() const;
    // Generous_King; 1 without it.
    float GetMultiplier() const;
    int GetRewardCrystal() const { return _dataInvestor.CrystalsCount; }
    int GetAdsReward() const { return _dataInvestor.AdsCrystalRewardCount; }
    bool IsEvent() const;
    bool IsRewardReady() const;
    // What the visit offers.
    game::CurrencyType CurrencyType() const { return _currencyType; }
    bool IsVisiting() const { return visiting_; }

    // The offer window, opened by a tap on the investor or on the HUD button; the open one when it is
    // open already; none outside a visit. While it is open the investor waits.
    InvestorPanel* CreateWindow();
    // Asks for the ad; a watched one pays the currency.
    void ShowAds(game::CurrencyType currency);
    // Pays the visit's reward and ends it.
    void ClaimReward(game::CurrencyType currency);

private:
    void StartTimer();
    void TryCreateInvestor();
    void AdsCrystalReward();
    // The end of a visit: by its window closing, by a claim or by its countdown.
    void InvestorPanelOnClosed();
    void ShowButton();
    void HideButton();
    float SkillOr(SkillType skill, float fallback) const;

    UIManager& _uiManager;
    GameFactory& _gameFactory;
    WalletService& _walletService;
    const DataScene& _dataScene;
    AdInterstitialManager& _adInterstitialManager;
    WorkshopService& workshopService_;
    engine::Engine& engine_;
    DataInvestor _dataInvestor;
    game::CurrencyType _currencyType = game::CurrencyType::Gold;
    bool _isFirstTime = true;
    bool _wasRewardClaimed = false;
    bool visiting_ = false;
    engine::Handle<ReverseTimer> _investorCreateTimer;
    engine::Handle<ReverseTimer> _investorTimer;
    engine::Handle<Investor> _investor;
    engine::Handle<InvestorPanel> _investorPanel;
    engine::Subscription panelClosed_;
    // Countdowns, slides and ads that end after the scene must find the service gone.
    std::shared_ptr<char> lifetime_ = std::make_shared<char>();
};

}  // namespace game
