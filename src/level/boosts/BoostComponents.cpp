/*
 * Registers the two boost components by name, with no field reader, since neither takes template
 * fields here.
 */
#include "level/boosts/BoostComponents.h"

#include "level/boosts/BoostEffect.h"
#include "level/boosts/Booster.h"

namespace game {

void RegisterBoostComponents(engine::ContentRegistry& registry) {
    registry.components.Register<Booster>("Booster");
    registry.components.Register<BoostEffect>("BoostEffect");
}

}  // namespace game
