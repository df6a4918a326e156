/*
 * Switches the weapon's collider and kills a warrior that enters it; the search goes up through
 * the parents, so a collider on a child object finds its warrior too.
 */
#include "level/battle/EnemyWeapon.h"

#include "engine/scene/GameObject.h"
#include "level/warriors/WarriorStateMachine.h"

namespace game {

void EnemyWeapon::Start() {
    Enable(EnabledAtStart);
}

void EnemyWeapon::Enable(bool enabled) {
    if (engine::Collider* collider = Collider.Get())
        collider->SetEnabled(enabled);
}

void EnemyWeapon::OnTriggerEnter(engine::Collider& other) {
    if (auto* warrior = other.GetGameObject().GetComponentInParent<WarriorStateMachine>())
        warrior->Die();
}

}  // namespace game
