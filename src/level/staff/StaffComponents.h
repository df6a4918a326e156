#pragma once

#include "engine/resources/ContentRegistry.h"

namespace game {

// The staff's components as their templates name them.
void RegisterStaffComponents(engine::ContentRegistry& registry);

}  // namespace game
