/*
 * Records which warrior last operated the weapon, so that derived weapons can use its data after
 * the base Action has run.
 */
#include "level/siege/SiegeWeapon.h"

#include "infrastructure/audio/AnimatorExtensions.h"
#include "level/warriors/Warrior.h"

namespace game {

void SiegeWeapon::Inject(const engine::Resolver& resolver) {
    // The base must receive the resolver too; this override replaces its Inject.
    CustomerTarget::Inject(resolver);
    spawner_.Inject(resolver);
}

game::Warrior* SiegeWeapon::Warrior() const {
    return _warrior.Get();
}

void SiegeWeapon::Action(Customer& customer) {
    _warrior = dynamic_cast<game::Warrior*>(&customer);
}

float SiegeWeapon::ClipSeconds() const {
    const engine::Animator* animator = Animator.Get();
    return animator ? AnimatorExtensions::GetClipDuration(*animator, 0) : 0.0f;
}

}  // namespace game
