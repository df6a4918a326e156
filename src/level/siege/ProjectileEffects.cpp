#include "level/siege/ProjectileEffects.h"

#include "engine/di/Context.h"
#include "engine/resources/TemplateInstantiator.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "level/siege/Projectile.h"

namespace game {

void ProjectileImpact::Inject(const engine::Resolver& resolver) {
    context_ = &resolver.GetContext();
    instantiator_ = resolver.TryResolve<engine::TemplateInstantiator>();
}

void ProjectileImpact::OnEnable() {
    if (Projectile* projectile = Watched())
        damaged_ = projectile->Damaged().Subscribe([this] { OnDamaged(); });
}

void ProjectileImpact::OnDisable() {
    damaged_ = {};
}

void ProjectileImpact::OnDamaged() {
    if (const engine::Template* effect = Effect(); effect && context_ && instantiator_)
        instantiator_->Instantiate(*effect, *context_, nullptr, GetTransform().Position(),
                                   engine::Quaternion::Identity());
    GetEngine().Destroy(GetGameObject());
}

}  // namespace game
