#pragma once

#include "level/units/UnitArgs.h"
#include "meta/stats/Stats.h"

namespace game {

// A switch to the hit reaction, with the stats of the fighter that was hit.
struct MetaWarriorArgs : UnitArgs {
    MetaWarriorArgs(StateKey state, game::Stats stats) : UnitArgs(state), Stats(std::move(stats)) {}

    game::Stats Stats;
};

}  // namespace game
