#pragma once

#include "engine/resources/ContentRegistry.h"

namespace game {

// The customers' components as their templates name them.
void RegisterCustomerComponents(engine::ContentRegistry& registry);

}  // namespace game
