/*
 * Keeps a HUD label in step with the combined money multiplier: enabling subscribes to the boost
 * service and draws the wallet's value, and disabling drops the subscription.
 */
#include "level/boosts/MoneyMultiplier.h"

#include <fmt/format.h>

#include "engine/di/Context.h"
#include "level/boosts/MoneyBoostService.h"
#include "level/wallet/WalletService.h"

namespace game {

void MoneyMultiplier::Inject(const engine::Resolver& resolver) {
    _moneyBoostService = resolver.TryResolve<MoneyBoostService>();
    _walletService = resolver.TryResolve<WalletService>();
}

void MoneyMultiplier::OnEnable() {
    if (_moneyBoostService)
        multiplierChanged_ = _moneyBoostService->MultiplierChanged().Subscribe([this](float m) { Show(m); });
    // Draws at once instead of waiting for a change. Without a wallet 1 is passed, and since 1 > 1
    // is false the content is hidden.
    Show(_walletService ? _walletService->Multiplier : 1);
}

void MoneyMultiplier::OnDisable() {
    multiplierChanged_ = {};
}

void MoneyMultiplier::Show(float multiplier) {
    if (engine::GameObject* content = Content.Get())
        content->SetActive(multiplier > 1);
    if (engine::Text* text = Text.Get())
        text->SetText(fmt::format("x{0}", multiplier));
}

}  // namespace game
