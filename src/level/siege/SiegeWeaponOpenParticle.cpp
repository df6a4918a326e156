#include "level/siege/SiegeWeaponOpenParticle.h"

#include "engine/di/Context.h"
#include "engine/resources/TemplateInstantiator.h"
#include "engine/scene/GameObject.h"
#include "infrastructure/save/SaveLoadService.h"
#include "level/siege/SiegeWeapon.h"

namespace game {

void SiegeWeaponOpenParticle::Inject(const engine::Resolver& resolver) {
    context_ = &resolver.GetContext();
    instantiator_ = resolver.TryResolve<engine::TemplateInstantiator>();
}

void SiegeWeaponOpenParticle::OnEnable() {
    const SiegeWeapon* weapon = _siegeWeapon.Get();
    const bool firstTime =
        weapon && !SaveLoadService::Storage().WorkshopData.WorkshopsLevels.Contains(weapon->Type);
    if (firstTime && _particle && context_ && instantiator_)
        instantiator_->Instantiate(*_particle, *context_, nullptr, GetTransform().Position(),
                                   engine::Quaternion::Identity());
    if (engine::GameObject* hide = _hide.Get())
        hide->SetActive(false);
}

}  // namespace game
