#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace game {

class IDamageable;

// A shot of a siege weapon or a cart's bombs: whoever launches it gives it its damage, and it hits
// the first damageable thing its collider meets. It hits once per launch: a ballista's bolt could
// meet its enemy's collider on the way and then arrive.
class Projectile : public engine::Component {
public:
    // Passed as isTap when it hits.
    bool _isTapDamage = true;

    // Launches it with that damage.
    void Init(double damage);
    // Nothing without a target or when this launch has hit already.
    void Hit(IDamageable* target);

    double Damage() const { return _damage; }
    bool Launched() const { return launched_; }
    engine::Event<>& Damaged() { return damaged_; }

protected:
    void OnTriggerEnter(engine::Collider& other) override;

private:
    double _damage = 0;
    bool launched_ = false;
    engine::Event<> damaged_;
};

}  // namespace game
