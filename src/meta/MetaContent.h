#pragma once

#include "engine/resources/ContentRegistry.h"

namespace game {

// The arena's components, records and content checks.
void RegisterMetaContent(engine::ContentRegistry& registry);

}  // namespace game
