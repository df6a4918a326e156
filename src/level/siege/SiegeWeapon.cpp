#include "level/siege/SiegeWeapon.h"

#include "engine/di/Context.h"
#include "engine/resources/TemplateInstantiator.h"
#include "infrastructure/audio/AnimatorExtensions.h"
#include "level/warriors/Warrior.h"

namespace game {

void SiegeWeapon::Inject(const engine::Resolver& resolver) {
    CustomerTarget::Inject(resolver);
    context_ = &resolver.GetContext();
    instantiator_ = resolver.TryResolve<engine::TemplateInstantiator>();
}

game::Warrior* SiegeWeapon::Warrior() const {
    return _warrior.Get();
}

void SiegeWeapon::Action(Customer& customer) {
    _warrior = dynamic_cast<game::Warrior*>(&customer);
}

engine::GameObject* SiegeWeapon::Spawn(const engine::Template& t, engine::Vector3 position,
                                      engine::Quaternion rotation) {
    if (!context_ || !instantiator_)
        return nullptr;
    return instantiator_->Instantiate(t, *context_, nullptr, position, rotation);
}

float SiegeWeapon::ClipSeconds() const {
    const engine::Animator* animator = Animator.Get();
    return animator ? AnimatorExtensions::GetClipDuration(*animator, 0) : 0.0f;
}

}  // namespace game
