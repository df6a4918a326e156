/*
 * Offers one upgrade for its alternative price and slides the card in when the record changes.
 * Init ignores the record it already holds, so a caller must call Refresh itself to follow the
 * balances. A new record starts the slide and then goes to UpgradeWidget::Init, which calls the
 * Refresh below. That Refresh replaces the base one and turns the card on as well as off.
 */
#include "level/upgrades/UpgradeNowWidget.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/TweenHelpers.h"
#include "engine/ui/RectTransform.h"
#include "infrastructure/helpers/TweenExtensions.h"
#include "infrastructure/shared/GameProperties.h"
#include "infrastructure/widgets/ButtonStateSwitcher.h"
#include "infrastructure/widgets/ButtonWithText.h"
#include "level/upgrades/DataUpgrade.h"
#include "level/wallet/WalletService.h"

namespace game {

void UpgradeNowWidget::Init(std::shared_ptr<DataUpgrade> record, WalletService& walletService,
                            UpgradeService& upgradeService) {
    // UpgradePanel::Check passes the current record at each balance change; without this test the
    // slide would restart every time.
    if (record && record == _dataUpgrade)
        return;
    SlideIn();
    UpgradeWidget::Init(std::move(record), walletService, upgradeService);
}

void UpgradeNowWidget::SlideIn() {
    auto* rect = dynamic_cast<engine::RectTransform*>(&GetTransform());
    if (!rect)
        return;
    // Zero stands for not taken yet. The position is kept from before the first slide, because a
    // slide cut short by the next one would otherwise leave a halfway point as the new resting
    // place.
    if (_startPosition == engine::Vector2())
        _startPosition = rect->AnchoredPosition();
    // Old and new tweens would write the same position and alpha, so the earlier ones end first.
    TweenExtensions::KillDelayed(_moveTween);
    TweenExtensions::KillDelayed(_fadeTween);
    // With a resting y of -100 the card starts at -200 and rises to -100.
    _moveTween = engine::TweenAnchorPosY(*rect, _startPosition.y, kSlideSeconds)
                     .From(_startPosition.y * 2)
                     .SetDelay(kSlideDelay)
                     .SetEase(engine::Ease::OutBack)
                     .SetLink(GetGameObject());
    if (engine::CanvasGroup* group = CanvasGroup.Get())
        _fadeTween = engine::TweenFade(*group, 1, kSlideSeconds)
                         .From(0.0f)
                         .SetDelay(kSlideDelay)
                         .SetLink(GetGameObject());
}

void UpgradeNowWidget::Refresh() {
    if (!_dataUpgrade || !_walletService)
        return;
    const AlternativePriceType type = _dataUpgrade->PriceType();
    if (ButtonWithText* button = Button.Get(); button && button->TextMesh()) {
        const auto& sheet = type == AlternativePriceType::Crystal ? SpriteAsset : VideoSpriteAsset;
        if (sheet)
            button->TextMesh()->SetSpriteSheet(sheet);
    }
    SetButtonText(type == AlternativePriceType::Crystal
                      ? *GameProperties::CurrencyText().Find(CurrencyType::Crystal) +
                            WalletService::ConvertMoney(_dataUpgrade->AlternativePrice())
                      : std::string("<sprite=0>Free"));
    // A lack of crystals matters only for a crystal price: with 5 held and a price of 10, the
    // button is inactive for Crystal but active for Video.
    const bool shortOfCrystals = _walletService->CurrentCrystal() < _dataUpgrade->AlternativePrice();
    if (ButtonStateSwitcher* switcher = StateSwitcher.Get())
        switcher->Switch(shortOfCrystals && type != AlternativePriceType::Video ? ButtonStateType::Inactive
                                                                                : ButtonStateType::Active);
    // What gold can pay for is not offered for an ad or crystals.
    GetGameObject().SetActive(type != AlternativePriceType::None && !_dataUpgrade->IsCompleted() &&
                              _walletService->CurrentMoney() < _dataUpgrade->Price());
}

}  // namespace game
