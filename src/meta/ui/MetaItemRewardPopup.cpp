#include "meta/ui/MetaItemRewardPopup.h"

#include "engine/di/Context.h"
#include "engine/scene/GameObject.h"
#include "infrastructure/audio/AudioExtensions.h"
#include "meta/battle/DataMetaRewardChest.h"
#include "meta/battle/MetaBattleService.h"

namespace game {

void MetaItemRewardPopup::Inject(const engine::Resolver& resolver) {
    WindowBase::Inject(resolver);
    _battleService = resolver.TryResolve<MetaBattleService>();
}

void MetaItemRewardPopup::Init(std::shared_ptr<DataMetaRewardChest> chest) {
    _dataChest = std::move(chest);
    // The chest's items to reveal and the grants of its currency rewards join here with the rewards.
}

void MetaItemRewardPopup::Start() {
    if (engine::Button* close = CloseButton.Get())
        close->GetGameObject().SetActive(false);
    if (engine::Text* hint = TapText.Get())
        hint->SetText(kExitHint);
    // Until the reveal comes, a tap closes the popup.
    if (engine::Button* tap = TapButton.Get())
        AudioExtensions::ClickWithSound(*tap, [self = engine::Handle<MetaItemRewardPopup>(this)] {
            if (MetaItemRewardPopup* popup = self.Get())
                popup->Close();
        });
}

void MetaItemRewardPopup::CloseComplete() {
    if (!chestCompleted_) {
        chestCompleted_ = true;
        if (_battleService)
            _battleService->ChestComplete();
    }
    WindowBase::CloseComplete();
}

}  // namespace game
