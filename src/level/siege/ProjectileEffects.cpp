/*
 * While enabled, listens for the watched projectile's hit, then spawns the effect and destroys its
 * own object; subclasses supply the projectile and the effect.
 */
#include "level/siege/ProjectileEffects.h"

#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "level/siege/Projectile.h"

namespace game {

void ProjectileImpact::Inject(const engine::Resolver& resolver) {
    spawner_.Inject(resolver);
}

void ProjectileImpact::OnEnable() {
    if (Projectile* projectile = Watched())
        damaged_ = projectile->Damaged().Subscribe([this] { OnDamaged(); });
}

void ProjectileImpact::OnDisable() {
    damaged_ = {};
}

void ProjectileImpact::OnDamaged() {
    spawner_.Spawn(Effect(), GetTransform().Position());
    // This is the component's own object, which need not be the projectile's.
    GetEngine().Destroy(GetGameObject());
}

}  // namespace game
