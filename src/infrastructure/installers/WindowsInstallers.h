#pragma once

#include "engine/resources/InstallerRegistry.h"

namespace engine {
class Context;
}

namespace game {

// The window registry, the window manager and the transition service; the level binds them at
// their own places among its services.
void BindWindowsService(engine::Context& context);
void BindUIManager(engine::Context& context);
void BindTransitionService(engine::Context& context);

// The one-service installers of the window framework, for the arena and the boss scenes.
void RegisterWindowsInstallers(engine::InstallerRegistry& registry);

}  // namespace game
