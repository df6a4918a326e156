#pragma once

#include "engine/resources/InstallerRegistry.h"

namespace engine {
class Context;
}

namespace game {

// The level's window registry and manager, and its transition service.
void BindWindowServices(engine::Context& context);

// The one-service installers of the window framework, for the arena and the boss scenes.
void RegisterWindowsInstallers(engine::InstallerRegistry& registry);

}  // namespace game
