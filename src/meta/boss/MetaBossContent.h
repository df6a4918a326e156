#pragma once

#include "engine/resources/ContentRegistry.h"

namespace game {

// The arena bosses: their records and the boss windows.
void RegisterMetaBossContent(engine::ContentRegistry& registry);

}  // namespace game
