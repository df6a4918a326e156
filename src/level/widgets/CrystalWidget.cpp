/*
 * Supplies the crystal count as text, both on request and on each change; the subscription's
 * callback captures this, so it must not outlive the widget.
 */
#include "level/widgets/CrystalWidget.h"

#include <string>

#include "level/wallet/WalletService.h"

namespace game {

std::string CrystalWidget::CurrentText(const WalletService& wallet) const {
    return std::to_string(wallet.CurrentCrystal());
}

engine::Subscription CrystalWidget::Follow(WalletService& wallet) {
    return wallet.CrystalChanged().Subscribe([this](int value) { SetText(std::to_string(value)); });
}

}  // namespace game
