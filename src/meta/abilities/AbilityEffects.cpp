/*
 * Plays out the fireball and the shock once an ability has created them and called Init. The
 * fireball waits, flies by tween and strikes its one target on arrival; the shock queries the
 * physics world and strikes at once. Both pass through Hit, with the record's value as the push
 * force.
 */
#include "meta/abilities/AbilityEffects.h"

#include "engine/di/Context.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/resources/TemplateInstantiator.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenHelpers.h"
#include "infrastructure/shared/GameLayers.h"
#include "level/battle/IDamageable.h"
#include "meta/units/IPushable.h"

namespace game {

namespace {

// Damage and push are looked up separately, so a target may take either one without the other.
void Hit(engine::GameObject& target, engine::Vector3 from, double damage, float force) {
    if (auto* damageable = target.GetComponent<IDamageable>())
        damageable->ApplyDamage(damage, false);
    if (auto* pushable = target.GetComponent<IPushable>())
        pushable->ApplyPush(from, force, 0);
}

}  // namespace

void Fireball::Inject(const engine::Resolver& resolver) {
    instantiator_ = resolver.TryResolve<engine::TemplateInstantiator>();
    context_ = &resolver.GetContext();
}

void Fireball::Init(const DataAbility& data, engine::Transform* target, double damage) {
    data_ = data;
    target_ = target;
    damage_ = damage;
    // Without a target the routine is not started, so neither the flight nor the Destroy calls
    // that follow it take place.
    if (target)
        StartRoutine(Fly());
}

engine::Routine Fireball::Fly() {
    co_await engine::WaitSeconds{kHoldSeconds};
    // Read again after the hold, because the target may have gone in that half second.
    engine::Transform* target = target_.Get();
    if (!target) {
        GetGameObject().Destroy();
        co_return;
    }
    engine::Vector3 to = target->Position();
    // Keeps the fireball's own height, so it flies level whatever the height of the target's
    // origin.
    to.y = GetTransform().Position().y;
    engine::TweenMove(GetTransform(), to, kFlightSeconds)
        .SetLink(GetGameObject())
        .OnComplete([self = engine::Handle<Fireball>(this)] {
            // The callback holds a handle instead of `this`, so it does nothing if the fireball is
            // already gone.
            if (Fireball* fireball = self.Get())
                fireball->Complete();
        });
    // A fallback: the flight takes 0.1 s and Complete destroys the object on arrival, while this
    // removes it at 0.2 s if that did not happen.
    GetGameObject().Destroy(kDestroyAfter);
}

void Fireball::Complete() {
    if (hit_)
        return;
    hit_ = true;
    const engine::Vector3 at = GetTransform().Position();
    if (engine::Transform* target = target_.Get())
        Hit(target->GetGameObject(), at, damage_, static_cast<float>(data_.Value));
    // The burst gets no parent, so it is not destroyed together with the fireball below.
    if (Particle && instantiator_ && context_)
        instantiator_->Instantiate(*Particle, *context_, nullptr, at, engine::Quaternion::Identity());
    GetGameObject().Destroy();
}

void ElectricShock::Init(const DataAbility& data, double damage) {
    data_ = data;
    Damage(damage);
}

size_t ElectricShock::Damage(double damage) {
    engine::Engine& engine = GetEngine();
    const int layer = engine.GetLayers().NameToLayer(GameLayers::Enemy);
    // An unknown layer gives a negative number, which must not reach the shift below. Layer 8, for
    // example, becomes the mask 256.
    if (layer < 0)
        return 0;
    const engine::Vector3 at = GetTransform().Position();
    const auto found = engine::PhysicsWorld::Of(engine).OverlapSphere(at, Radius, 1u << layer, kMaxTargets);
    size_t struck = 0;
    for (const auto& handle : found) {
        if (engine::Collider* collider = handle.Get()) {
            Hit(collider->GetGameObject(), at, damage, static_cast<float>(data_.Value));
            ++struck;
        }
    }
    return struck;
}

}  // namespace game
