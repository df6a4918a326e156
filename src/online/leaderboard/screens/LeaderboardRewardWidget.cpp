/*
 * Turns reward record paths into cards under a parent and fills each one with a currency icon and
 * a formatted amount. Create loads a record, instantiates the template and hands the record to the
 * card's Init. The handles it returns can later go to DestroyAll. SwitcherButton is a separate
 * helper that reaches the button behind a state switcher.
 */
#include "online/leaderboard/screens/LeaderboardRewardWidget.h"

#include "engine/di/Context.h"
#include "engine/resources/ResourceStore.h"
#include "engine/resources/TemplateInstantiator.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "infrastructure/helpers/SpriteExtensions.h"
#include "infrastructure/shared/GameProperties.h"
#include "infrastructure/widgets/ButtonStateSwitcher.h"
#include "level/wallet/WalletService.h"
#include "progression/ProgressionRecords.h"
#include "progression/rewards/DataReward.h"

namespace game {

void LeaderboardRewardWidget::Init(const std::shared_ptr<DataReward>& reward) {
    _dataReward = reward;
    // A null reward is stored too, so GetValueText then gives an empty string, while the icon and
    // text keep what they showed before.
    if (!reward)
        return;
    if (engine::Image* icon = _icon.Get()) {
        const SpriteId* sprite = GameProperties::CurrencySpriteCrop().Find(reward->Type());
        // A currency without a sprite entry gets a null sprite, so the icon does not keep the
        // previous currency's picture.
        icon->SetSprite(sprite ? SpriteExtensions::Get(*sprite) : nullptr);
    }
    if (engine::Text* value = _value.Get())
        value->SetText(GetValueText());
}

std::string LeaderboardRewardWidget::GetValueText() const {
    return _dataReward ? WalletService::ConvertMoney(_dataReward->Count()) : std::string();
}

std::vector<engine::Handle<engine::GameObject>> LeaderboardRewardWidget::Create(
    engine::Context& context, const engine::Template& widget, engine::Transform& parent,
    const std::vector<std::string>& rewards) {
    std::vector<engine::Handle<engine::GameObject>> made;
    auto* instantiator = context.TryResolve<engine::TemplateInstantiator>();
    auto* resources = context.TryResolve<engine::ResourceStore>();
    auto* engine = context.TryResolve<engine::Engine>();
    // The engine is only handed on to LoadReward, so it may be null; without either of the other
    // two the result is an empty list.
    if (!instantiator || !resources)
        return made;
    for (const std::string& path : rewards) {
        std::shared_ptr<DataReward> reward = ProgressionRecords::LoadReward(*resources, path, engine);
        if (!reward)
            continue;
        engine::GameObject* object = instantiator->Instantiate(widget, context, &parent.GetGameObject());
        if (!object)
            continue;
        if (auto* card = object->GetComponent<LeaderboardRewardWidget>())
            card->Init(reward);
        // An object without the card component is still returned, so its owner can destroy it.
        // Skipped paths leave no gap, so positions here need not match those in `rewards`.
        made.emplace_back(object);
    }
    return made;
}

engine::Button* SwitcherButton(const engine::Handle<ButtonStateSwitcher>& switcher) {
    ButtonStateSwitcher* s = switcher.Get();
    return s ? s->Button.Get() : nullptr;
}

void DestroyAll(std::vector<engine::Handle<engine::GameObject>>& objects) {
    for (const auto& handle : objects) {
        if (engine::GameObject* object = handle.Get())
            object->Destroy();
    }
    objects.clear();
}

}  // namespace game
