/*
 * Fills the upgrade window with cards and keeps them in step with the wallet. Start creates a card
 * for each record not yet bought, then Check picks the record for the upgrade-now card. While the
 * window is enabled, a change of gold or crystals runs RefreshAll, which refreshes the cards and
 * repeats Check. A purchase comes back the same way: the service sets the balance, and the event
 * updates the window.
 */
#include "level/upgrades/UpgradePanel.h"

#include <string>

#include "engine/core/Console.h"
#include "engine/di/Context.h"
#include "engine/ui/LayoutGroup.h"
#include "infrastructure/audio/AudioExtensions.h"
#include "infrastructure/helpers/LayoutExtensions.h"
#include "infrastructure/scenes/DataScene.h"
#include "level/upgrades/DataUpgrade.h"
#include "level/upgrades/UpgradeNowWidget.h"
#include "level/upgrades/UpgradeService.h"
#include "level/upgrades/UpgradeWidget.h"
#include "level/wallet/WalletService.h"

namespace game {

void UpgradePanel::Inject(const engine::Resolver& resolver) {
    WindowsWithContent::Inject(resolver);
    _dataScene = resolver.TryResolve<DataScene>();
    _walletService = resolver.TryResolve<WalletService>();
    _upgradeService = resolver.TryResolve<UpgradeService>();
    factory_ = InjectingFactory::From(resolver);
}

void UpgradePanel::OnEnable() {
    WindowsWithContent::OnEnable();
    if (!_walletService)
        return;
    moneyChanged_ = _walletService->MoneyChanged().Subscribe([this](double) { RefreshAll(); });
    crystalChanged_ = _walletService->CrystalChanged().Subscribe([this](int) { RefreshAll(); });
}

// Assigning empty subscriptions drops the old ones, so a closed window no longer reacts to the
// wallet.
void UpgradePanel::OnDisable() {
    moneyChanged_ = {};
    crystalChanged_ = {};
    WindowsWithContent::OnDisable();
}

void UpgradePanel::Start() {
    CreateCards();
    // Set once the cards have been created. RefreshAll ignores a wallet event that comes between
    // OnEnable and Start, and the Check below picks the first record with the balances of that
    // moment.
    started_ = true;
    Check();
    if (engine::Transform* container = Container.Get()) {
        if (auto* layout = container->GetGameObject().GetComponent<engine::LayoutGroup>())
            LayoutExtensions::FixPos(*layout);
    }
    if (engine::Button* close = CloseButton.Get())
        AudioExtensions::ClickWithSound(*close, [self = engine::Handle<UpgradePanel>(this)] {
            if (UpgradePanel* p = self.Get())
                p->Close();
        });
}

void UpgradePanel::CreateCards() {
    engine::Transform* container = Container.Get();
    if (!_dataScene || !_walletService || !_upgradeService || !container || !WidgetTemplate || !factory_) {
        engine::Console::LogError("UpgradePanel: the window lacks its services or its card template");
        return;
    }
    for (const auto& record : _dataScene->Upgrades) {
        if (record->IsCompleted())
            continue;
        UpgradeWidget* widget = factory_->CreateFromTemplate<UpgradeWidget>(*WidgetTemplate, container);
        // Each card comes from the same template, so the first failure ends the loop.
        if (!widget)
            return;
        widget->GetGameObject().SetName("Upgrade_" + std::to_string(record->Index));
        widget->Init(record, *_walletService, *_upgradeService);
        _upgradeWidgets.emplace_back(widget);
    }
}

void UpgradePanel::Check() {
    if (engine::GameObject* none = HaveUpgrades.Get())
        none->SetActive(false);
    UpgradeNowWidget* now = UpgradeNow.Get();
    std::shared_ptr<DataUpgrade> first;
    if (_dataScene) {
        // The first open record in list order wins: with 0 and 1 bought and 2 and 3 open, the card
        // gets 2.
        for (const auto& record : _dataScene->Upgrades) {
            if (!record->IsCompleted()) {
                first = record;
                break;
            }
        }
    }
    if (first) {
        if (now && _walletService && _upgradeService) {
            now->Init(first, *_walletService, *_upgradeService);
            // Init returns early for the record already shown, so this call is what updates its
            // button and visibility after a balance change.
            now->Refresh();
        }
        return;
    }
    // There is no next record to give the card, so it is hidden here and not through its own
    // Refresh.
    if (now)
        now->GetGameObject().SetActive(false);
    if (engine::GameObject* none = HaveUpgrades.Get())
        none->SetActive(true);
}

void UpgradePanel::RefreshAll() {
    if (!started_)
        return;
    // Cards of bought records stay in the list; their Refresh hides them.
    for (const auto& card : _upgradeWidgets) {
        if (UpgradeWidget* widget = card.Get())
            widget->Refresh();
    }
    Check();
}

}  // namespace game
