#pragma once

#include "engine/resources/InstallerRegistry.h"

namespace engine {
class Context;
}

namespace game {

// The level's state machine with its states.
void InstallGameStateMachine(engine::Context& context);

// The installers that scene files name.
void RegisterGameInstallers(engine::InstallerRegistry& registry);

}  // namespace game
