/*
 * Wires the buttons of a debug window to shortcuts that fill the wallet, win the level or create
 * all items. Start attaches the actions, and the service pointers set by Inject are read at the
 * click, not at the wiring. A service that was not found leaves its button clickable but without
 * effect.
 */
#include "infrastructure/settings/DebugPanel.h"

#include <cstdint>
#include <functional>
#include <limits>

#include "engine/di/Context.h"
#include "infrastructure/audio/AudioExtensions.h"
#include "infrastructure/states/GameStateMachine.h"
#include "infrastructure/states/GameWinState.h"
#include "level/wallet/WalletService.h"
#include "level/wardrobe/CustomizeService.h"

namespace game {

void DebugPanel::Inject(const engine::Resolver& resolver) {
    WindowsWithContent::Inject(resolver);
    _walletService = resolver.TryResolve<WalletService>();
    _gameStateMachine = resolver.TryResolve<GameStateMachine>();
    _customizeService = resolver.TryResolve<CustomizeService>();
}

void DebugPanel::Start() {
    // The services are the scene's and live as long as the window; the window may go first.
    const engine::Handle<DebugPanel> self(this);
    // Skips a button that is not set. The action receives the panel as an argument instead of
    // capturing it, so the handle check at the click is the one place that decides whether the
    // panel still exists.
    auto wire = [&](const engine::Handle<engine::Button>& handle, std::function<void(DebugPanel&)> action) {
        if (engine::Button* button = handle.Get())
            AudioExtensions::ClickWithSound(*button, [self, action = std::move(action)] {
                if (DebugPanel* p = self.Get())
                    action(*p);
            });
    };
    wire(MoneyButton, [](DebugPanel& p) {
        // The largest double is about 1.8e308; at that size, adding or taking an ordinary amount
        // is lost in rounding and leaves the balance unchanged.
        if (p._walletService)
            p._walletService->SetCurrentMoney(std::numeric_limits<double>::max());
    });
    wire(CrystalButton, [](DebugPanel& p) {
        // The largest signed 32-bit value, 2147483647; the ingots get the same.
        if (p._walletService)
            p._walletService->SetCurrentCrystal(std::numeric_limits<int32_t>::max());
    });
    wire(IngotButton, [](DebugPanel& p) {
        if (p._walletService)
            p._walletService->SetCurrentIngots(std::numeric_limits<int32_t>::max());
    });
    wire(WinButton, [](DebugPanel& p) {
        // Goes straight to the win state; the panel checks none of the level's requirements first.
        if (p._gameStateMachine)
            p._gameStateMachine->Enter<GameWinState>();
    });
    wire(CreateItemsButton, [](DebugPanel& p) {
        if (p._customizeService)
            p._customizeService->CreateAllItems();
    });
}

}  // namespace game
