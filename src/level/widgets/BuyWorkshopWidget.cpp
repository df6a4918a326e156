/*
 * Fills a purchase card from the workshop's data and keeps its button in step with the wallet.
 * Init stores the data and the action, OnEnable listens for money changes, and both lead to
 * UpdateInfo. A click leads to Buy, which checks the gold again, pays, runs the action and closes
 * the card.
 */
#include "level/widgets/BuyWorkshopWidget.h"

#include "adapters/device/Haptics.h"
#include "engine/data/Enum.h"
#include "engine/di/Context.h"
#include "engine/resources/ResourceStore.h"
#include "infrastructure/audio/AudioExtensions.h"
#include "level/wallet/WalletService.h"
#include "level/widgets/WorkshopCardText.h"
#include "level/workshops/DataWorkshop.h"

namespace game {

void BuyWorkshopWidget::Inject(const engine::Resolver& resolver) {
    WorldElement::Inject(resolver);
    _walletService = resolver.TryResolve<WalletService>();
    haptics_ = resolver.TryResolve<adapters::IHaptics>();
    store_ = resolver.TryResolve<engine::ResourceStore>();
}

void BuyWorkshopWidget::Init(const DataWorkshop& data, std::function<void()> action,
                             engine::Vector3 position) {
    _dataWorkshop = &data;
    action_ = std::move(action);
    if (engine::Text* name = TypeName.Get())
        name->SetText(WorkshopCardText::TypeName(engine::EnumToString(data.Type)));
    _targetPosition = position;
    if (engine::Image* icon = Icon.Get(); icon && store_)
        icon->SetSprite(store_->FindSprite(data.Icon()));
    if (ButtonWithText* button = Button.Get())
        AudioExtensions::ClickWithSound(
            *button, [this] { Buy(); }, haptics_, SoundId::Tap, true);
    UpdateInfo(data.Price());
    Open();
    if (ArrowHelper* arrow = Arrow.Get())
        arrow->Init(position);
}

void BuyWorkshopWidget::UpdateInfo(double price) {
    // The price may equal the gold: with 50 gold a price of 50 can be paid and leaves 0. Without a
    // wallet the button stays disabled.
    const bool can = _walletService && price <= _walletService->CurrentMoney();
    if (SwitchSpritesWithIcon* sprites = SwitchSprites.Get())
        sprites->Switch(can, true);
    ButtonWithText* button = Button.Get();
    if (!button)
        return;
    if (engine::Text* text = button->TextMesh())
        text->SetText(WorkshopCardText::Gold(price));
    button->SetInteractable(can);
}

void BuyWorkshopWidget::OnEnable() {
    WorldElement::OnEnable();
    if (_walletService)
        moneyChanged_ = _walletService->MoneyChanged().Subscribe([this](double) {
            // The subscription can be live before Init has set the data; a money change is ignored
            // until then.
            if (_dataWorkshop)
                UpdateInfo(_dataWorkshop->Price());
        });
}

void BuyWorkshopWidget::OnDisable() {
    // The callback captures this, so it must not outlast the enabled state; OnEnable subscribes
    // anew.
    moneyChanged_.Reset();
    WorldElement::OnDisable();
}

void BuyWorkshopWidget::Buy() {
    if (bought_ || !_dataWorkshop || !_walletService)
        return;
    const double price = _dataWorkshop->Price();
    // The click acts a moment later: the gold may have gone meanwhile.
    if (price > _walletService->CurrentMoney()) {
        // The card stays open with its button refreshed, and bought_ stays false, so a later click
        // can still buy.
        UpdateInfo(price);
        return;
    }
    // Two quick clicks both act; the card is closed only at the end of the frame.
    bought_ = true;
    _walletService->SetCurrentMoney(_walletService->CurrentMoney() - price);
    if (action_)
        action_();
    Close();
}

}  // namespace game
