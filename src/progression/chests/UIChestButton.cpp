/*
 * Sets up a button that stands for either a queued chest or a free one and passes its clicks to
 * ChestsService. Init picks the sprite and shows one of two button objects, while OnEnable writes
 * the queue's length. Inject has to come before Init, because the click listeners copy the service
 * pointer at that moment.
 */
#include "progression/chests/UIChestButton.h"

#include <string>

#include "adapters/device/Haptics.h"
#include "engine/di/Context.h"
#include "infrastructure/audio/AudioExtensions.h"
#include "infrastructure/helpers/SpriteExtensions.h"
#include "infrastructure/save/SaveLoadService.h"
#include "infrastructure/shared/GameProperties.h"
#include "progression/chests/ChestsService.h"

namespace game {

void UIChestButton::Inject(const engine::Resolver& resolver) {
    chestsService_ = resolver.TryResolve<ChestsService>();
    haptics_ = resolver.TryResolve<adapters::IHaptics>();
}

// Reads the length of the saved queue when the component is enabled, apart from Init.
void UIChestButton::OnEnable() {
    if (engine::Text* count = CountText.Get())
        count->SetText(std::to_string(SaveLoadService::Storage().GeneralData->ItemsReward.size()));
}

void UIChestButton::Init(ChestType type, bool isFree) {
    const SpriteId* id = GameProperties::ChestSpriteCrop().Find(type);
    // A type with no sprite entry gives null, and both icons are then set to null rather than
    // keeping the last picture.
    const engine::Sprite* sprite = id ? SpriteExtensions::Get(*id) : nullptr;
    for (auto* icon : {Icon.Get(), SecondIcon.Get()}) {
        if (icon)
            icon->SetSprite(sprite);
    }
    if (engine::GameObject* label = CountLabel.Get())
        label->SetActive(!isFree);
    for (auto* button : {Button.Get(), FreeButton.Get()}) {
        if (!button)
            continue;
        // Init can run again for another chest; without this each run would add one more OnClick
        // per tap.
        button->RemoveAllClickListeners();
        AudioExtensions::ClickWithSound(
            *button,
            [service = chestsService_] {
                if (service)
                    service->OnClick();
            },
            haptics_);
    }
    if (engine::Button* plain = Button.Get())
        plain->GetGameObject().SetActive(!isFree);
    if (engine::Button* free = FreeButton.Get())
        free->GetGameObject().SetActive(isFree);
}

}  // namespace game
