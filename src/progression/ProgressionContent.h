#pragma once

#include "engine/resources/ContentRegistry.h"

namespace game {

// The records, components and checks of the sub-tasks, renovation requirements, rewards and chests.
void RegisterProgressionContent(engine::ContentRegistry& registry);

}  // namespace game
