/*
 * Runs the investor's cycle of waits and visits. A wait countdown ends in TryCreateInvestor, which
 * picks the currency, places the investor, starts the visit countdown and shows the HUD button;
 * the countdown, the window's closing and a claim all lead to InvestorPanelOnClosed, which starts
 * the next wait. The flag visiting_ gates the window, the ad and the claim, so a late call finds
 * nothing to do. The ad and slide callbacks check a weak_ptr to lifetime_ before they touch the
 * service.
 */
#include "level/investor/InvestorService.h"

#include <optional>

#include "engine/core/Console.h"
#include "engine/resources/ResourceStore.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "infrastructure/factories/GameFactory.h"
#include "infrastructure/save/SaveLoadService.h"
#include "infrastructure/scenes/DataScene.h"
#include "infrastructure/shared/GameExtensions.h"
#include "infrastructure/staticdata/AssetPath.h"
#include "infrastructure/windows/HudTransitionElement.h"
#include "infrastructure/windows/UIManager.h"
#include "kit/ads/IAdsService.h"
#include "level/investor/Investor.h"
#include "level/investor/InvestorButton.h"
#include "level/investor/InvestorPanel.h"
#include "level/staff/SavedSkillValues.h"
#include "level/wallet/WalletService.h"
#include "level/workshops/WorkshopService.h"
#include "monetization/AdInterstitialManager.h"

namespace game {

InvestorService::InvestorService(UIManager& uiManager, GameFactory& gameFactory, WalletService& walletService,
                                 const DataScene& dataScene, AdInterstitialManager& adInterstitialManager,
                                 WorkshopService& workshopService, engine::Engine& engine,
                                 engine::ResourceStore* resources)
    : _uiManager(uiManager),
      _gameFactory(gameFactory),
      _walletService(walletService),
      _dataScene(dataScene),
      _adInterstitialManager(adInterstitialManager),
      workshopService_(workshopService),
      engine_(engine) {
    // The record is read into a local, so a failed read cannot leave _dataInvestor half filled.
    DataInvestor loaded;
    if (resources && resources->LoadRecord(AssetPath::DataInvestor, loaded))
        _dataInvestor = loaded;
    else
        engine::Console::LogWarning(
            "InvestorService: no readable investor record; the investor keeps its defaults");
}

void InvestorService::Initialize() {
    if (_dataScene.InvestorPoint.Get())
        StartTimer();
}

float InvestorService::SkillOr(SkillType skill, float fallback) const {
    return SavedSkillValues().SkillValue(skill).value_or(fallback);
}

// The base sum is not multiplied. With BaseMoney 100, a profit of 50, MoneyMultiplier 2 and a
// skill of 1.5 the reward is 100 + 50 * 2 * 1.5 = 250.
double InvestorService::GetRewardGold() const {
    return _dataInvestor.BaseMoney + workshopService_.GetAllProfit() *
                                         static_cast<double>(_dataInvestor.MoneyMultiplier) *
                                         static_cast<double>(GetMultiplier());
}

float InvestorService::GetMultiplier() const {
    return SkillOr(SkillType::Generous_King, 1);
}

bool InvestorService::IsEvent() const {
    return _dataScene.EventType != GameEventType::None;
}

// A missing ad service counts as not ready.
bool InvestorService::IsRewardReady() const {
    kit::IAdsService* ads = _adInterstitialManager.Ads();
    return ads && ads->IsRewardedAdReady();
}

// Keeps a single wait pending: an earlier one is stopped before the new one is stored.
void InvestorService::StartTimer() {
    if (ReverseTimer* waiting = _investorCreateTimer.Get())
        waiting->Stop(false);
    const float seconds = _isFirstTime ? _dataInvestor.FirstTime : _dataInvestor.BaseTime;
    // The flag falls with the first wait, so FirstTime is used once and BaseTime from then on.
    _isFirstTime = false;
    ReverseTimer& timer = GameExtensions::CreateCountdownTimer(engine_, seconds, lifetime_, [this] {
        // The finished countdown is forgotten before the visit begins, so the handle does not go
        // on naming it.
        _investorCreateTimer = {};
        TryCreateInvestor();
    });
    _investorCreateTimer = engine::Handle<ReverseTimer>(timer);
}

void InvestorService::TryCreateInvestor() {
    const engine::Transform* point = _dataScene.InvestorPoint.Get();
    if (!point || visiting_)
        return;
    const std::optional<float> luck = SavedSkillValues().SkillValue(SkillType::Investor_Luck);
    // A luck of 30 gives crystals on a draw of 30 or less. Without the skill the condition stops
    // early and no random number is drawn.
    _currencyType = luck && *luck >= static_cast<float>(engine_.Random().Range(0, 101))
                        ? CurrencyType::Crystal
                        : CurrencyType::Gold;
    // A claim of an earlier visit must not hide this one's end.
    _wasRewardClaimed = false;
    visiting_ = true;
    // The visit runs even when no investor could be created: the countdown and the button do not
    // depend on it.
    if (Investor* investor = _gameFactory.CreateInvestor<Investor>(point->Position())) {
        _investor = engine::Handle<Investor>(investor);
        investor->Arrive();
    }
    ReverseTimer& visit =
        GameExtensions::CreateCountdownTimer(engine_, _dataInvestor.TimeLeft, lifetime_, [this] {
            _investorTimer = {};
            InvestorPanelOnClosed();
        });
    _investorTimer = engine::Handle<ReverseTimer>(visit);
    // Must follow the storing of _investorTimer, because the button is initialised with that
    // countdown and ShowButton gives up without it.
    ShowButton();
}

void InvestorService::ShowButton() {
    engine::RectTransform* element =
        _uiManager.CreateHUDElement(HUDElementId::InvestorButton, UIContainerDiffId::Main);
    ReverseTimer* visit = _investorTimer.Get();
    if (!element || !visit)
        return;
    if (auto* button = element->GetGameObject().GetComponent<InvestorButton>())
        button->Init(*visit);
    if (auto* slide = element->GetGameObject().GetComponent<HudTransitionElement>()) {
        // Visits come and go at a time scale of 0 too; so must the button.
        slide->SetUnscaledTime(true);
        slide->Open({}, 0);
    }
}

// The button is removed after its closing slide, or at once when it has none.
void InvestorService::HideButton() {
    engine::RectTransform* element = _uiManager.GetHUDElement(HUDElementId::InvestorButton);
    if (!element)
        return;
    // The slide may finish after a new visit has put another button under the same id. The handle
    // remembers which element was being hidden, so a newer one is left alone.
    auto destroy = [this, alive = std::weak_ptr<char>(lifetime_),
                    shown = engine::Handle<engine::RectTransform>(element)] {
        if (!alive.expired() && shown.Get() &&
            _uiManager.GetHUDElement(HUDElementId::InvestorButton) == shown.Get())
            _uiManager.DestroyHUDElement(HUDElementId::InvestorButton);
    };
    auto* slide = element->GetGameObject().GetComponent<HudTransitionElement>();
    if (!slide) {
        destroy();
        return;
    }
    slide->SetUnscaledTime(true);
    slide->Close(destroy, 0);
}

// A second tap gets the window already open, without a new Init or subscription.
InvestorPanel* InvestorService::CreateWindow() {
    if (!visiting_)
        return nullptr;
    if (InvestorPanel* open = _investorPanel.Get())
        return open;
    _wasRewardClaimed = false;
    auto* panel = _uiManager.CreateWindow<InvestorPanel>(WindowId::InvestorPanel, UIContainerId::None);
    if (!panel)
        return nullptr;
    _investorPanel = engine::Handle<InvestorPanel>(panel);
    panel->Init(*this, _currencyType);
    panelClosed_ = panel->Closed().Subscribe([this] { InvestorPanelOnClosed(); });
    // The investor waits as long as the window stays open.
    if (ReverseTimer* visit = _investorTimer.Get())
        visit->Stop(false);
    // With the countdown stopped, the visit now ends by the window's closing or by a claim.
    _investorTimer = {};
    return panel;
}

void InvestorService::ShowAds(game::CurrencyType currency) {
    if (!visiting_)
        return;
    // The choice made here replaces the currency rolled at arrival. The callback keeps its own
    // copy, so a later change does not alter what this ad pays.
    _currencyType = currency;
    _adInterstitialManager.ShowReward(std::string(PLACEMENT),
                                      [this, alive = std::weak_ptr<char>(lifetime_), currency](bool result) {
                                          if (!alive.expired() && result)
                                              ClaimReward(currency);
                                      });
}

void InvestorService::ClaimReward(game::CurrencyType currency) {
    if (!visiting_ || _wasRewardClaimed)
        return;
    if (currency == CurrencyType::Crystal) {
        _walletService.SetCurrentCrystal(_walletService.CurrentCrystal() + _dataInvestor.CrystalsCount);
        AdsCrystalReward();
    } else {
        // A currency that is neither crystal nor gold adds no money, yet the claim still counts
        // towards the bonus.
        if (currency == CurrencyType::Gold)
            _walletService.SetCurrentMoney(_walletService.CurrentMoney() + GetRewardGold());
        AdsCrystalReward();
    }
    // "get_extra_money_by_ad_action" ("watch", the amounts before and after, the slot read after
    // the count) joins here with the game analytics.
    _wasRewardClaimed = true;
    // An open window ends the visit through the subscription made in CreateWindow; without one the
    // end is called directly. The claimed flag is already set, so a repeated claim pays nothing.
    if (InvestorPanel* panel = _investorPanel.Get())
        panel->Close();
    else
        InvestorPanelOnClosed();
}

void InvestorService::AdsCrystalReward() {
    // A reference into the saved data, so the increment and the reset change the stored count
    // itself. With five slots, a count of 4 becomes 5, pays the bonus and returns to 0.
    int& count = SaveLoadService::Storage().GeneralData->InvestorRewardCount;
    ++count;
    // A count past the bonus (an edited save) pays it too instead of never reaching it.
    if (count >= TOTAL_SLOTS) {
        _walletService.SetCurrentCrystal(_walletService.CurrentCrystal() +
                                         _dataInvestor.AdsCrystalRewardCount);
        count = 0;
    }
}

void InvestorService::InvestorPanelOnClosed() {
    if (!visiting_)
        return;
    // Lowered before anything else, so a second ending of the same visit returns at the check
    // above and cannot start another wait.
    visiting_ = false;
    // Without a claim, "get_extra_money_by_ad_action" with "close" joins here with the game analytics.
    HideButton();
    StartTimer();
    if (Investor* investor = _investor.Get())
        investor->Leave();
    _investor = {};
    if (ReverseTimer* visit = _investorTimer.Get())
        visit->Stop(false);
    _investorTimer = {};
    panelClosed_ = {};
    _investorPanel = {};
}

}  // namespace game
