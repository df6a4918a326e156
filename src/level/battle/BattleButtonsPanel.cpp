/*
 * Shows one of two buttons, depending on whether the battle service reports the battle zone, and
 * passes their clicks to that service. The state is polled on each fixed tick, so a click does not
 * switch the buttons itself; they follow once the service's answer changes.
 */
#include "level/battle/BattleButtonsPanel.h"

#include "adapters/device/Haptics.h"
#include "engine/di/Context.h"
#include "engine/scene/GameObject.h"
#include "infrastructure/audio/AudioExtensions.h"
#include "level/battle/BattleService.h"

namespace game {

void BattleButtonsPanel::Inject(const engine::Resolver& resolver) {
    WindowBase::Inject(resolver);
    // Both lookups may find nothing. Without the battle service the clicks do nothing.
    _battleService = resolver.TryResolve<BattleService>();
    haptics_ = resolver.TryResolve<adapters::IHaptics>();
}

void BattleButtonsPanel::Start() {
    const auto bind = [this](engine::Handle<engine::Button>& button, void (*show)(BattleService&)) {
        if (engine::Button* b = button.Get())
            AudioExtensions::ClickWithSound(
                *b,
                [self = engine::Handle<BattleButtonsPanel>(this), show] {
                    BattleButtonsPanel* p = self.Get();
                    if (p && p->_battleService)
                        show(*p->_battleService);
                },
                haptics_);
    };
    bind(BattleButton, [](BattleService& s) { s.ShowBattle(); });
    bind(BaseButton, [](BattleService& s) { s.ShowBase(); });
    // Sets the buttons from the initial state, so they do not both show until the first tick.
    ShowButtons();
}

void BattleButtonsPanel::FixedTick() {
    // Without a service the battle button stays shown.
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
