/*
 * Fills a card from its record and passes a tap on to the service. Init stores the record and the
 * services, sets the texts and icons, and leaves what depends on the balance to Refresh. Refresh
 * and IsAlternative are virtual, so this Init and Buy also serve the upgrade-now card with its own
 * price.
 */
#include "level/upgrades/UpgradeWidget.h"

#include "engine/scene/GameObject.h"
#include "infrastructure/audio/AudioExtensions.h"
#include "infrastructure/widgets/ButtonStateSwitcher.h"
#include "infrastructure/widgets/ButtonWithText.h"
#include "level/upgrades/DataUpgrade.h"
#include "level/upgrades/UpgradeService.h"
#include "level/wallet/WalletService.h"
#include "level/widgets/WorkshopCardText.h"

namespace game {

void UpgradeWidget::Start() {
    // Bound once: the upgrade-now card is given one record after another.
    if (ButtonWithText* button = Button.Get())
        AudioExtensions::ClickWithSound(
            *button,
            [self = engine::Handle<UpgradeWidget>(this)] {
                // The handler keeps a handle and not a bare pointer, so a tap that arrives after
                // the card is gone finds nothing and is ignored.
                if (UpgradeWidget* w = self.Get())
                    w->Buy();
            },
            nullptr, SoundId::Upgrade);
}

void UpgradeWidget::Init(std::shared_ptr<DataUpgrade> record, WalletService& walletService,
                         UpgradeService& upgradeService) {
    _dataUpgrade = std::move(record);
    _walletService = &walletService;
    _upgradeService = &upgradeService;
    // Without a record the card keeps its old texts, and Refresh and Buy do nothing.
    if (!_dataUpgrade)
        return;
    if (engine::Text* name = NameText.Get())
        name->SetText(_dataUpgrade->Name());
    if (engine::Text* description = DescriptionText.Get())
        description->SetText(_dataUpgrade->Description());
    if (engine::Image* icon = Icon.Get())
        icon->SetSprite(_dataUpgrade->Icon());
    // A record without a small icon hides the image; a later record that has one shows it again.
    if (engine::Image* small = SmallIcon.Get()) {
        const engine::Sprite* sprite = _dataUpgrade->SmallIcon();
        small->SetSprite(sprite);
        small->GetGameObject().SetActive(sprite != nullptr);
    }
    Refresh();
}

void UpgradeWidget::Refresh() {
    if (!_dataUpgrade || !_walletService)
        return;
    SetButtonText(WorkshopCardText::Gold(_dataUpgrade->Price()));
    if (ButtonStateSwitcher* switcher = StateSwitcher.Get())
        switcher->Switch(_walletService->CurrentMoney() >= _dataUpgrade->Price() ? ButtonStateType::Active
                                                                                 : ButtonStateType::Inactive);
    // This only hides the card; no branch here turns it back on.
    if (_dataUpgrade->IsCompleted())
        GetGameObject().SetActive(false);
}

void UpgradeWidget::Buy() {
    // The price is not tested here; the service compares it with the balance and refuses what is
    // not covered.
    if (_dataUpgrade && _upgradeService)
        _upgradeService->Upgrade(*_dataUpgrade, IsAlternative());
}

void UpgradeWidget::SetButtonText(const std::string& text) {
    if (ButtonWithText* button = Button.Get(); button && button->TextMesh())
        button->TextMesh()->SetText(text);
}

}  // namespace game
