/*
 * Init arms the projectile and Hit disarms it; trigger contacts and direct calls share Hit.
 */
#include "level/siege/Projectile.h"

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "level/battle/IDamageable.h"

namespace game {

void Projectile::Init(double damage) {
    _damage = damage;
    launched_ = true;
}

void Projectile::Hit(IDamageable* target) {
    if (!target || !launched_)
        return;
    // Disarmed before the damage goes out, so a contact caused by ApplyDamage or a listener cannot
    // hit again.
    launched_ = false;
    target->ApplyDamage(_damage, _isTapDamage);
    damaged_.Raise();
}

void Projectile::OnTriggerEnter(engine::Collider& other) {
    Hit(other.GetGameObject().GetComponent<IDamageable>());
}

}  // namespace game
