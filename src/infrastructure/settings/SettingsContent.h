#pragma once

#include "engine/resources/ContentRegistry.h"

namespace game {

// The settings and debug windows for templates, and the check that the terms page is an https
// address.
void RegisterSettingsContent(engine::ContentRegistry& registry);

}  // namespace game
