/*
 * Fills a reward card with its currency icon and amount, and lets the chest variant put its own
 * count in the amount's place. The base Init calls the virtual GetValueText, so the chest variant
 * stores its cast reward first and runs the base afterwards.
 */
#include "meta/ui/MetaRewardWidget.h"

#include "infrastructure/audio/AudioExtensions.h"
#include "infrastructure/shared/GameProperties.h"
#include "level/wallet/WalletService.h"
#include "progression/chests/DataChest.h"
#include "progression/rewards/DataReward.h"
#include "progression/rewards/DataRewardKinds.h"

namespace game {

void MetaRewardWidget::Init(std::shared_ptr<DataReward> reward) {
    _dataReward = std::move(reward);
    if (!_dataReward)
        return;
    if (engine::Image* icon = Icon.Get(); icon && !Sprites.empty()) {
        const int* number = GameProperties::CurrencyNum().Find(_dataReward->Type());
        // A currency without a number, or with one outside Sprites, leaves the icon's sprite as it
        // was.
        if (number && *number >= 0 && static_cast<size_t>(*number) < Sprites.size())
            icon->SetSprite(Sprites[static_cast<size_t>(*number)]);
    }
    if (engine::Text* value = Value.Get())
        value->SetText(GetValueText());
}

std::string MetaRewardWidget::GetValueText() const {
    return _dataReward ? WalletService::ConvertMoney(_dataReward->Count()) : std::string();
}

void MetaRewardChestWidget::Init(std::shared_ptr<DataReward> reward) {
    _chestReward = std::dynamic_pointer_cast<DataRewardChest>(reward);
    MetaRewardWidget::Init(std::move(reward));
    if (engine::Button* button = Button.Get()) {
        // Without this, a second Init would make one click call ShowInfo twice.
        button->RemoveAllClickListeners();
        AudioExtensions::ClickWithSound(*button, [self = engine::Handle<MetaRewardChestWidget>(this)] {
            if (MetaRewardChestWidget* widget = self.Get())
                widget->ShowInfo();
        });
    }
}

std::string MetaRewardChestWidget::GetValueText() const {
    if (!_chestReward)
        return MetaRewardWidget::GetValueText();
    const auto& chests = _chestReward->_chests;
    // Only the first chest counts; an empty list or a null first entry gives the text for 0.
    return WalletService::ConvertMoney(!chests.empty() && chests.front() ? chests.front()->Count : 0);
}

}  // namespace game
