#include "level/battle/BattleButtonsPanel.h"

#include "adapters/device/Haptics.h"
#include "engine/di/Context.h"
#include "engine/scene/GameObject.h"
#include "infrastructure/audio/AudioExtensions.h"
#include "level/battle/BattleService.h"

namespace game {

void BattleButtonsPanel::Inject(const engine::Resolver& resolver) {
    WindowBase::Inject(resolver);
    _battleService = resolver.TryResolve<BattleService>();
    haptics_ = resolver.TryResolve<adapters::IHaptics>();
}

void BattleButtonsPanel::Start() {
    const auto self = engine::Handle<BattleButtonsPanel>(this);
    if (engine::Button* battle = BattleButton.Get())
        AudioExtensions::ClickWithSound(
            *battle,
            [self] {
                if (BattleButtonsPanel* p = self.Get(); p && p->_battleService)
                    p->_battleService->ShowBattle();
            },
            haptics_);
    if (engine::Button* base = BaseButton.Get())
        AudioExtensions::ClickWithSound(
            *base,
            [self] {
                if (BattleButtonsPanel* p = self.Get(); p && p->_battleService)
                    p->_battleService->ShowBase();
            },
            haptics_);
    ShowButtons();
}

void BattleButtonsPanel::FixedTick() {
    _showBattle = !_battleService || !_battleService->CheckBattleZone();
    ShowButtons();
}

void BattleButtonsPanel::ShowButtons() {
    if (engine::Button* battle = BattleButton.Get())
        battle->GetGameObject().SetActive(_showBattle);
    if (engine::Button* base = BaseButton.Get())
        base->GetGameObject().SetActive(!_showBattle);
}

}  // namespace game
