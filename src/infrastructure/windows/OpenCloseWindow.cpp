/*
 * Turns a tap on a button into one window action. Injection looks up the two services, Start hooks
 * the tap, and Act reads the flags at the moment it runs and picks a single branch: open, close
 * the last window, or close by id. A service that was not found makes its branches do nothing.
 */
#include "infrastructure/windows/OpenCloseWindow.h"

#include "engine/core/Console.h"
#include "engine/di/Context.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "infrastructure/audio/AudioExtensions.h"
#include "infrastructure/windows/UIManager.h"
#include "infrastructure/windows/WindowsService.h"

namespace game {

void OpenCloseWindow::Inject(const engine::Resolver& resolver) {
    _windowsService = resolver.TryResolve<WindowsService>();
    _uiManager = resolver.TryResolve<UIManager>();
}

void OpenCloseWindow::Start() {
    engine::Button* button = GetGameObject().GetComponent<engine::Button>();
    if (!button) {
        engine::Console::LogError("OpenCloseWindow on '" + GetGameObject().Name() + "' has no button");
        return;
    }
    // The callback holds a handle, not a bare pointer, so a tap whose action comes after this
    // component is gone does nothing.
    AudioExtensions::ClickWithSound(*button, [self = engine::Handle<OpenCloseWindow>(this)] {
        if (OpenCloseWindow* o = self.Get())
            o->Act();
    });
}

void OpenCloseWindow::OpenWindow() {
    if (_uiManager)
        _uiManager->CreateWindow(WindowId, UIContainerId::None);
}

void OpenCloseWindow::Act() {
    // IsOpen is tested first, so it wins when both flags are set; the defaults (false, true) close
    // the last window and leave WindowId unused.
    if (IsOpen) {
        OpenWindow();
        return;
    }
    if (!_windowsService)
        return;
    if (IsCloseLastWindow) {
        _windowsService->CloseLastWindow();
    } else if (WindowBase* window = _windowsService->Get(WindowId)) {
        window->Close();
    }
}

}  // namespace game
