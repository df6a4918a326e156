#pragma once

#include "engine/resources/ContentRegistry.h"

namespace game {

// The staff boost holder and the slots' boost icons, as templates name them.
void RegisterBoostComponents(engine::ContentRegistry& registry);

}  // namespace game
