#pragma once

#include "engine/resources/ContentRegistry.h"

namespace game {

// The generic widgets and the countdown texts that templates may name, with their fields.
void RegisterWidgetComponents(engine::ContentRegistry& registry);

}  // namespace game
