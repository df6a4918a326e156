#pragma once

#include "engine/resources/ContentRegistry.h"

namespace game {

// The counters, tip jars, carried items and order bubbles that templates and scenes may name.
void RegisterOrderComponents(engine::ContentRegistry& registry);

}  // namespace game
