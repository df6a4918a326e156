#pragma once

#include <vector>

#include "engine/async/Routine.h"
#include "level/siege/SiegeWeapon.h"

namespace game {

class Projectile;

// Throws its projectiles with its own animation, the one named after the operating warrior's
// product; they hit what their colliders meet on the way.
class Catapult : public SiegeWeapon {
public:
    std::vector<engine::Handle<Projectile>> _projectiles;

    void Action(Customer& customer) override;

private:
    engine::Routine Throw();
};

}  // namespace game
