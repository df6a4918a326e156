/*
 * Arms the catapult's own projectiles with the warrior's damage and plays the clip named after the
 * ordered product, while Throw holds InProgress until the clip's time is over and returns the
 * animator to Idle.
 */
#include "level/siege/Catapult.h"

#include "engine/animation/Animator.h"
#include "engine/data/Enum.h"
#include "level/orders/Order.h"
#include "level/siege/Projectile.h"
#include "level/warriors/Warrior.h"

namespace game {

void Catapult::Action(Customer& customer) {
    SiegeWeapon::Action(customer);
    const game::Warrior* warrior = _warrior.Get();
    const std::shared_ptr<game::Order> order = warrior ? warrior->Order() : nullptr;
    if (engine::Animator* animator = Animator.Get(); animator && order)
        animator->Play(engine::EnumName(order->GetWorkshopType()));
    for (const auto& handle : _projectiles) {
        // A projectile that has hit is disarmed, so each throw has to arm it again through Init.
        if (Projectile* projectile = handle.Get())
            projectile->Init(warrior ? warrior->Damage : 0);
    }
    StartRoutine(Throw());
}

engine::Routine Catapult::Throw() {
    InProgress = true;
    co_await engine::WaitFrame{};
    co_await engine::WaitSeconds{ClipSeconds()};
    if (engine::Animator* animator = Animator.Get())
        animator->Play("Idle");
    InProgress = false;
}

}  // namespace game
