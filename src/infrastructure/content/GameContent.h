#pragma once

#include "engine/resources/ContentRegistry.h"

namespace game {

// Everything the game's content files may name: the engine's components and the game's own
// components, installers and record classes.
void RegisterGameContent(engine::ContentRegistry& registry);

}  // namespace game
