#pragma once

#include "engine/resources/ContentRegistry.h"

namespace game {

// The traffic spawners, their cars and the spectator crowds for scene files. Their readers report
// a spawner with fewer than two people (the next is drawn until it differs from the last), a car
// spawner without cars and a car template without a Car at its root.
void RegisterTrafficComponents(engine::ContentRegistry& registry);

}  // namespace game
