/*
 * Spawns a puff at its own position on enable if the weapon's type has no entry in the saved
 * workshop levels, then switches off the object to hide. Without a weapon there is no puff, but
 * the object is still hidden.
 */
#include "level/siege/SiegeWeaponOpenParticle.h"

#include "engine/scene/GameObject.h"
#include "infrastructure/save/SaveLoadService.h"
#include "level/siege/SiegeWeapon.h"

namespace game {

void SiegeWeaponOpenParticle::Inject(const engine::Resolver& resolver) {
    spawner_.Inject(resolver);
}

void SiegeWeaponOpenParticle::OnEnable() {
    const SiegeWeapon* weapon = _siegeWeapon.Get();
    const bool firstTime =
        weapon && !SaveLoadService::Storage().WorkshopData.WorkshopsLevels.Contains(weapon->Type);
    if (firstTime)
        spawner_.Spawn(_particle, GetTransform().Position());
    if (engine::GameObject* hide = _hide.Get())
        hide->SetActive(false);
}

}  // namespace game
