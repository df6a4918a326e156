#pragma once

#include "engine/async/Routine.h"
#include "level/siege/SiegeWeapon.h"

namespace engine {
class Template;
}

namespace game {

class Enemy;

// Shoots a bolt at the operating warrior's enemy with the warrior's damage; the explosive bolt when
// the warrior bought it. The bolts resting on it are shown while it shoots; each names the template
// its shots are made from.
class Ballista : public SiegeWeapon {
public:
    static constexpr float kFlightSeconds = 0.2f;

    // The resting bolts; the normal one also marks where shots start.
    engine::Handle<engine::GameObject> _projectile;
    engine::Handle<engine::GameObject> _projectileExplosive;
    const engine::Template* _projectileTemplate = nullptr;
    const engine::Template* _projectileExplosiveTemplate = nullptr;

    void Action(Customer& customer) override;

    // The explosive bolt is current after a warrior of that product.
    bool ExplosiveCurrent() const { return explosive_; }

private:
    engine::Routine Shoot(engine::Handle<Enemy> enemy, double damage);

    bool explosive_ = false;
};

}  // namespace game
