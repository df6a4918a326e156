/*
 * Supplies the ingot count as text, both on request and on each change; the subscription's
 * callback captures this, so it must not outlive the widget.
 */
#include "level/widgets/IngotWidget.h"

#include <string>

#include "level/wallet/WalletService.h"

namespace game {

std::string IngotWidget::CurrentText(const WalletService& wallet) const {
    return std::to_string(wallet.CurrentIngots());
}

engine::Subscription IngotWidget::Follow(WalletService& wallet) {
    return wallet.IngotsChanged().Subscribe([this](int value) { SetText(std::to_string(value)); });
}

}  // namespace game
