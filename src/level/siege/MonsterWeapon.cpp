/*
 * Deals its fixed damage, not as a tap, when a collider whose object is damageable enters the
 * trigger.
 */
#include "level/siege/MonsterWeapon.h"

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "level/battle/IDamageable.h"

namespace game {

void MonsterWeapon::OnTriggerEnter(engine::Collider& other) {
    if (IDamageable* target = other.GetGameObject().GetComponent<IDamageable>())
        target->ApplyDamage(kDamage, false);
}

}  // namespace game
