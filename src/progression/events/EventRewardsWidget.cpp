/*
 * Fills the part of an event card that tells what can be won and how hard the event is. The strip
 * makes one small card for each distinct reward of the record and pairs it with the event's total
 * for that reward type. The difficulty part compares the player's profit with the record's two
 * limits and moves an arrow over the matching mark.
 */
#include "progression/events/EventRewardsWidget.h"

#include <fmt/format.h>

#include "adapters/device/Haptics.h"
#include "engine/di/Context.h"
#include "engine/resources/TemplateInstantiator.h"
#include "infrastructure/audio/AudioExtensions.h"
#include "infrastructure/helpers/SpriteExtensions.h"
#include "infrastructure/shared/GameProperties.h"
#include "infrastructure/windows/UIManager.h"
#include "level/wallet/WalletService.h"
#include "progression/chests/BoxRarePanel.h"
#include "progression/events/DataEvent.h"
#include "progression/events/EventService.h"
#include "progression/rewards/DataRewardKinds.h"

namespace game {

void EventEnterRewardWidget::Inject(const engine::Resolver& resolver) {
    haptics_ = resolver.TryResolve<adapters::IHaptics>();
}

void EventEnterRewardWidget::Init(UIManager* uiManager, const std::shared_ptr<DataReward>& reward,
                                  double count) {
    uiManager_ = uiManager;
    // The shared pointer is kept because ShowChest reads the reward again on a later click.
    reward_ = reward;
    if (!reward)
        return;
    if (engine::Image* image = Image.Get()) {
        const SpriteId* sprite = GameProperties::CurrencySprite().Find(reward->Type());
        image->SetSprite(sprite ? SpriteExtensions::Get(*sprite) : nullptr);
    }
    if (engine::Text* text = CountText.Get())
        text->SetText(WalletService::ConvertMoney(count));
    // Only chest rewards get a click handler; on other kinds the button does nothing through this
    // class.
    if (engine::Button* button = Button.Get(); button && dynamic_cast<const DataRewardChest*>(reward.get()))
        AudioExtensions::ClickWithSound(
            *button, [this] { ShowChest(); }, haptics_);
}

void EventEnterRewardWidget::ShowChest() {
    const auto* chests = dynamic_cast<const DataRewardChest*>(reward_.get());
    // A reward may hold several chests, and the window shows the last of them. An empty list or an
    // empty last entry opens nothing.
    if (!chests || chests->_chests.empty() || !chests->_chests.back() || !uiManager_)
        return;
    if (auto* panel = uiManager_->CreateWindow<BoxRarePanel>(WindowId::BoxRarePanel, UIContainerId::None))
        panel->Init(*chests->_chests.back(), false);
}

void EventRewardsWidget::Inject(const engine::Resolver& resolver) {
    instantiator_ = resolver.TryResolve<engine::TemplateInstantiator>();
    uiManager_ = resolver.TryResolve<UIManager>();
    context_ = &resolver.GetContext();
}

void EventRewardsWidget::Init(const DataEvent& dataEvent) {
    engine::Transform* parent = Parent.Get();
    if (!RewardTemplate || !parent || !instantiator_ || !context_)
        return;
    for (const auto& reward : dataEvent.GetRewardsDistinct()) {
        engine::GameObject* made =
            instantiator_->Instantiate(*RewardTemplate, *context_, &parent->GetGameObject());
        auto* card = made ? made->GetComponent<EventEnterRewardWidget>() : nullptr;
        const double* total = dataEvent.Counts().Find(reward->Type());
        // A reward type without an entry in the totals is still shown, with a count of 0.
        if (card)
            card->Init(uiManager_, reward, total ? *total : 0);
    }
}

int EventInfoWidget::Difficulty(double profit, const DataEvent& dataEvent) {
    // The hard limit is tested first and includes its own value, while the easy limit belongs to
    // the hardest result. With EasyValue 50 and HardValue 100, a profit of 100 gives 0, 70 gives 1
    // and 50 gives 2.
    if (profit >= dataEvent.HardValue)
        return 0;
    if (profit > dataEvent.EasyValue)
        return 1;
    return 2;
}

void EventInfoWidget::Init(const EventService& service, const DataEvent& dataEvent) {
    const double profit = service.GetProfit();
    if (engine::Text* text = ProfitText.Get())
        text->SetText(fmt::format("{}%", profit));
    difficulty_ = Difficulty(profit, dataEvent);
    engine::Transform* arrow = Arrow.Get();
    const size_t index = static_cast<size_t>(difficulty_);
    // ArrowTargets is indexed by difficulty, so its order must be easy, medium, hard. With a
    // missing target the arrow stays where it is; otherwise only its x changes.
    if (arrow && index < ArrowTargets.size() && ArrowTargets[index]) {
        engine::Vector3 position = arrow->Position();
        position.x = ArrowTargets[index]->Position().x;
        arrow->SetPosition(position);
    }
    if (engine::GameObject* extra = ExtraInfo.Get())
        extra->SetActive(difficulty_ == 2);
    // The minimum is half of ProfitSumm, so a sum of 300 asks for 150%. The text is set at every
    // difficulty, though its box is shown only for the hardest.
    if (engine::Text* text = ExtraText.Get())
        text->SetText(
            fmt::format("for this level you need minimum {}% all profit!", dataEvent.ProfitSumm() * 0.5f));
}

}  // namespace game
