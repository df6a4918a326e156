#include "meta/ui/MetaRewardWidget.h"

#include "infrastructure/shared/GameProperties.h"
#include "level/wallet/WalletService.h"
#include "progression/rewards/DataReward.h"

namespace game {

void MetaRewardWidget::Init(std::shared_ptr<DataReward> reward) {
    _dataReward = std::move(reward);
    if (!_dataReward)
        return;
    if (engine::Image* icon = Icon.Get(); icon && !Sprites.empty()) {
        const int* number = GameProperties::CurrencyNum().Find(_dataReward->Type());
        if (number && *number >= 0 && static_cast<size_t>(*number) < Sprites.size())
            icon->SetSprite(Sprites[static_cast<size_t>(*number)]);
    }
    if (engine::Text* value = Value.Get())
        value->SetText(GetValueText());
}

std::string MetaRewardWidget::GetValueText() const {
    return _dataReward ? WalletService::ConvertMoney(_dataReward->Count()) : std::string();
}

}  // namespace game
