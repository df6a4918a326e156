#pragma once

#include "engine/resources/InstallerRegistry.h"

namespace game {

// The arena scene's one-service installers.
void RegisterMetaInstallers(engine::InstallerRegistry& registry);

}  // namespace game
