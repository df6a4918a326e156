/*
 * Supplies the gold as text, converting the starting amount and each later change through the same
 * ConvertMoney, so both are written alike.
 */
#include "level/widgets/MoneyWidget.h"

#include <string>

#include "level/wallet/WalletService.h"

namespace game {

std::string MoneyWidget::CurrentText(const WalletService& wallet) const {
    return WalletService::ConvertMoney(wallet.CurrentMoney());
}

engine::Subscription MoneyWidget::Follow(WalletService& wallet) {
    return wallet.MoneyChanged().Subscribe(
        [this](double value) { SetText(WalletService::ConvertMoney(value)); });
}

}  // namespace game
