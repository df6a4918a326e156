/*
 * Formats the value as money text and writes it to the label, if there is one.
 */
#include "meta/ui/stats/StatInfoWidgets.h"

#include "level/wallet/WalletService.h"

namespace game {

void StatInfoWidget::UpdateStat(double value) {
    if (engine::Text* text = Value.Get())
        text->SetText(WalletService::ConvertMoney(value));
}

}  // namespace game
