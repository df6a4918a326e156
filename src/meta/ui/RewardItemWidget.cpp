/*
 * Paints a reward's card from its currency and count, skipping any part whose handle gives
 * nothing. The background and the frame share one colour function and differ only in its flag.
 */
#include "meta/ui/RewardItemWidget.h"

#include "infrastructure/shared/GameExtensions.h"
#include "infrastructure/shared/GameProperties.h"
#include "infrastructure/staticdata/SpriteManager.h"
#include "level/wallet/WalletService.h"

namespace game {

void RewardItemWidget::Init(std::shared_ptr<DataReward> reward) {
    _dataReward = std::move(reward);
    if (!_dataReward)
        return;
    const CurrencyType currency = _dataReward->Type();
    if (engine::Image* bg = Bg.Get())
        bg->SetColor(GameExtensions::GetRewardColor(currency, true));
    if (engine::Image* frame = Frame.Get())
        frame->SetColor(GameExtensions::GetRewardColor(currency, false));
    if (engine::Text* count = Count.Get())
        count->SetText(WalletService::ConvertMoney(_dataReward->Count()));
    if (engine::Image* icon = Icon.Get()) {
        const SpriteId* id = GameProperties::CurrencySpriteCrop().Find(currency);
        // A currency without a sprite id clears the icon, so a reused card can't keep the previous
        // currency's picture.
        icon->SetSprite(id ? SpriteManager::GetSprite(*id) : nullptr);
    }
}

}  // namespace game
