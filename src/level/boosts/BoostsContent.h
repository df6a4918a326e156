#pragma once

#include "engine/resources/ContentRegistry.h"

namespace game {

// The ad boost button, the multiplier label, the boosts window and its lines.
void RegisterBoostsContent(engine::ContentRegistry& registry);

}  // namespace game
