#pragma once

#include "engine/resources/ContentRegistry.h"

namespace game {

// The favourite product's HUD timer, the active skills window with its card, and the chooser.
void RegisterFavoriteProductContent(engine::ContentRegistry& registry);

}  // namespace game
