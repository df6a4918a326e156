#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "infrastructure/windows/WindowsWithContent.h"

namespace game {

class CustomizeService;
class GameStateMachine;
class WalletService;

// The build's debug aid: fills the currencies to their largest values, wins the level at once and
// grants every wardrobe item.
class DebugPanel : public WindowsWithContent {
public:
    engine::Handle<engine::Button> MoneyButton;
    engine::Handle<engine::Button> CrystalButton;
    engine::Handle<engine::Button> IngotButton;
    engine::Handle<engine::Button> WinButton;
    engine::Handle<engine::Button> CreateItemsButton;

    void Inject(const engine::Resolver& resolver) override;

protected:
    void Start() override;

private:
    WalletService* _walletService = nullptr;
    GameStateMachine* _gameStateMachine = nullptr;
    CustomizeService* _customizeService = nullptr;
};

}  // namespace game
