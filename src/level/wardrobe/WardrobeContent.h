#pragma once

#include "engine/resources/ContentRegistry.h"

namespace game {

// The item records, the wardrobe windows' components and the check of the item records.
void RegisterWardrobeContent(engine::ContentRegistry& registry);

}  // namespace game
