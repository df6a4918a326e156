/*
 * Decides by one random draw whether a percentage boost fires.
 */
#include "level/boosts/Boost.h"

#include "engine/core/Random.h"

namespace game {

bool Boost::Roll(float chance, engine::IRandom& random) {
    // Without this a chance of 0 would still succeed on a draw of 0.
    if (chance <= 0)
        return false;
    return chance >= static_cast<float>(random.Range(0, 101));
}

bool Boost::CanInstance(engine::IRandom& random) const {
    return Roll(InstanceValue, random);
}

bool Boost::IsPerfect(engine::IRandom& random) const {
    return Roll(PerfectValue, random);
}

}  // namespace game
