/*
 * Resolves the arena's window manager after the base class's own injection, and opens the button's
 * window through it; without a manager, opening does nothing.
 */
#include "infrastructure/windows/MetaOpenCloseWindow.h"

#include "engine/di/Context.h"
#include "infrastructure/windows/MetaUIManager.h"

namespace game {

void MetaOpenCloseWindow::Inject(const engine::Resolver& resolver) {
    OpenCloseWindow::Inject(resolver);
    _metaUIManager = resolver.TryResolve<MetaUIManager>();
}

void MetaOpenCloseWindow::OpenWindow() {
    if (_metaUIManager)
        _metaUIManager->CreateWindow(WindowId, UIContainerId::None);
}

}  // namespace game
