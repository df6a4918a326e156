/*
 * Keeps a text equal to one wallet balance while enabled; the derived class chooses the balance
 * and the event to follow.
 */
#include "level/widgets/WalletCounter.h"

#include <utility>

#include "engine/di/Context.h"
#include "level/wallet/WalletService.h"

namespace game {

void WalletCounter::Inject(const engine::Resolver& resolver) {
    _walletService = resolver.TryResolve<WalletService>();
}

void WalletCounter::OnEnable() {
    if (!_walletService)
        return;
    // The balance may have changed while the counter was disabled and unsubscribed, so it is read
    // afresh.
    SetText(CurrentText(*_walletService));
    changed_ = Follow(*_walletService);
}

void WalletCounter::OnDisable() {
    changed_.Reset();
}

void WalletCounter::SetText(std::string text) {
    if (engine::Text* t = text_.Get())
        t->SetText(std::move(text));
}

}  // namespace game
