#pragma once

#include "engine/resources/InstallerRegistry.h"

namespace game {

// The scene installers of the online features.
void RegisterOnlineInstallers(engine::InstallerRegistry& registry);

}  // namespace game
