/*
 * Turns a warrior's purchase into one shot. Action picks the kind of bolt and takes the enemy and
 * damage from the warrior; the Shoot routine then aims, waits out the animation and sends a
 * spawned copy to the enemy. InProgress stays set for the length of the routine and drops when the
 * bolt leaves, not when it lands.
 */
#include "level/siege/Ballista.h"

#include "engine/animation/Animator.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenHelpers.h"
#include "level/battle/Enemy.h"
#include "level/orders/Order.h"
#include "level/siege/Projectile.h"
#include "level/warriors/Warrior.h"

namespace game {

namespace {

engine::Vector3 Center(const Enemy& enemy) {
    const engine::Collider* collider = enemy.Collider.Get();
    return collider ? collider->GetBounds().center : enemy.GetTransform().Position();
}

}  // namespace

void Ballista::Action(Customer& customer) {
    SiegeWeapon::Action(customer);
    if (engine::Animator* animator = Animator.Get())
        animator->Play("Attack");
    const game::Warrior* warrior = _warrior.Get();
    const std::shared_ptr<game::Order> order = warrior ? warrior->Order() : nullptr;
    // Set before Shoot starts, which picks both the resting bolt and the template by it; without
    // an order the normal bolt is used.
    explosive_ = order && order->GetWorkshopType() == WorkshopType::Projectile_Explosive;
    StartRoutine(Shoot(warrior ? warrior->Enemy : engine::Handle<Enemy>(), warrior ? warrior->Damage : 0));
}

engine::Routine Ballista::Shoot(engine::Handle<Enemy> enemy, double damage) {
    InProgress = true;
    engine::GameObject* current = (explosive_ ? _projectileExplosive : _projectile).Get();
    const engine::Template* shot = explosive_ ? _projectileExplosiveTemplate : _projectileTemplate;
    if (current)
        current->SetActive(true);
    if (const Enemy* target = enemy.Get()) {
        engine::Vector3 direction = target->GetTransform().Position() - GetTransform().Position();
        // Height is dropped so that the ballista turns about the vertical axis only; with the
        // enemy straight above or below no direction is left, and the rotation stays.
        direction.y = 0;
        if (direction.Magnitude() > 1e-5f)
            GetTransform().SetRotation(engine::Quaternion::LookRotation(direction.Normalized()));
    }
    co_await engine::WaitFrame{};
    co_await engine::WaitSeconds{ClipSeconds()};
    const engine::GameObject* start = _projectile.Get();
    const engine::Transform& from = start ? start->GetTransform() : GetTransform();
    engine::GameObject* copy = spawner_.Spawn(shot, from.Position(), from.Rotation());
    Projectile* bolt = copy ? copy->GetComponent<Projectile>() : nullptr;
    // The enemy may be gone after the wait; the copy is then destroyed instead of being left at
    // the start point.
    if (bolt && enemy) {
        bolt->Init(damage);
        engine::Handle<Projectile> flying(bolt);
        engine::TweenMove(copy->GetTransform(), Center(*enemy), kFlightSeconds)
            .SetLink(*copy)
            .OnComplete([flying, enemy] {
                // Handles, because the bolt or the enemy may be gone before the flight ends; Hit
                // ignores a null enemy.
                if (Projectile* p = flying.Get())
                    p->Hit(enemy.Get());
            });
    } else if (copy) {
        GetEngine().Destroy(*copy);
    }
    if (current)
        current->SetActive(false);
    InProgress = false;
}

}  // namespace game
