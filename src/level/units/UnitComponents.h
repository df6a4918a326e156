#pragma once

#include "engine/resources/ContentRegistry.h"

namespace game {

// The unit components that templates may name.
void RegisterUnitComponents(engine::ContentRegistry& registry);

}  // namespace game
