/*
 * Decides whether the button can be pressed and repeats a stored action while the pointer is held.
 * OnPointerDown buys once and loads the countdown; Tick runs it down and buys again until a
 * release or a disable clears _isClick. Both go through TryBuy, which checks the button's state
 * each time, so a hold stops buying as soon as UpdateInfo has locked the button.
 */
#include "level/widgets/WorkshopUpgradeButton.h"

#include "engine/di/Context.h"
#include "engine/runtime/Engine.h"
#include "infrastructure/audio/AudioExtensions.h"
#include "level/wallet/WalletService.h"
#include "level/widgets/WorkshopCardText.h"

namespace game {

void WorkshopUpgradeButton::Inject(const engine::Resolver& resolver) {
    MonoCache::Inject(resolver);
    _walletService = resolver.TryResolve<WalletService>();
}

void WorkshopUpgradeButton::UpdateInfo(double price, bool isMax) {
    // Without a wallet _canBuy is false and the button stays locked.
    _canBuy = _walletService && price <= _walletService->CurrentMoney();
    const bool interactable = !isMax && _canBuy;
    ButtonWithText* button = Button.Get();
    if (button)
        button->SetInteractable(interactable);
    if (SwitchSpritesWithIcon* sprites = SwitchSprites.Get())
        sprites->Switch(interactable, !isMax);
    if (engine::Text* text = button ? button->TextMesh() : nullptr)
        text->SetText(isMax ? "Max" : WorkshopCardText::Gold(price));
}

void WorkshopUpgradeButton::OnPointerDown(const engine::PointerEventData&) {
    _isClick = true;
    _remainingSeconds = StartInterval;
    TryBuy();
}

void WorkshopUpgradeButton::OnPointerUp(const engine::PointerEventData&) {
    _isClick = false;
}

void WorkshopUpgradeButton::OnDisable() {
    MonoCache::OnDisable();
    // A release may not arrive once the button is disabled, so the hold ends here; otherwise Tick
    // could go on buying after the next enable.
    _isClick = false;
}

void WorkshopUpgradeButton::Tick() {
    if (!_isClick)
        return;
    _remainingSeconds -= GetEngine().GetTime().DeltaTime();
    if (_remainingSeconds > 0)
        return;
    TryBuy();
    // The countdown is set anew and not added to, so one long frame buys once, even if it spans
    // several intervals.
    _remainingSeconds = Interval;
}

void WorkshopUpgradeButton::TryBuy() {
    const ButtonWithText* button = Button.Get();
    if (!button || !button->IsInteractable())
        return;
    if (_action)
        _action();
    AudioExtensions::Play(GetEngine(), SoundId::Money, kMoneyVolume);
}

}  // namespace game
