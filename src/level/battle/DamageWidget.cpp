/*
 * Writes the damage in the wallet's money format and starts the rise; without a RectTransform it
 * closes at once.
 */
#include "level/battle/DamageWidget.h"

#include "engine/ui/RectTransform.h"
#include "level/wallet/WalletService.h"

namespace game {

void DamageWidget::Init(double value) {
    if (engine::Text* text = TextMesh.Get())
        text->SetText(WalletService::ConvertMoney(value));
    auto* rect = dynamic_cast<engine::RectTransform*>(&GetTransform());
    if (!rect) {
        Close();
        return;
    }
    RiseAndClose(*rect, kRise, kRiseSeconds);
}

}  // namespace game
