#pragma once

#include "engine/resources/ContentRegistry.h"

namespace game {

// The window and HUD records, the window components templates may name, and the checks of the
// window records.
void RegisterWindowsContent(engine::ContentRegistry& registry);

}  // namespace game
