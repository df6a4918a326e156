#pragma once

#include "engine/resources/ContentRegistry.h"

namespace game {

// The static data records, tick-driven components and scene helpers that content may name, and the
// static data rules of the resource check.
void RegisterInfrastructureComponents(engine::ContentRegistry& registry);

}  // namespace game
