#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "infrastructure/ticks/ITick.h"
#include "infrastructure/windows/WindowBase.h"

namespace adapters {
class IHaptics;
}

namespace game {

class BattleService;

// The two buttons that move the camera between the shop and the battle: the battle button while
// the camera is at the shop, the base button while it is in the battle area.
class BattleButtonsPanel : public WindowBase, public IFixedTick {
public:
    engine::Handle<engine::Button> BattleButton;
    engine::Handle<engine::Button> BaseButton;

    void Inject(const engine::Resolver& resolver) override;
    void FixedTick() override;

    bool ShowBattle() const { return _showBattle; }

protected:
    void Start() override;

private:
    void ShowButtons();

    BattleService* _battleService = nullptr;
    adapters::IHaptics* haptics_ = nullptr;
    bool _showBattle = true;
};

}  // namespace game
