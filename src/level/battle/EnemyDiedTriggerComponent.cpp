/*
 * Relays the watched enemy's death as this zone's Entered event, with a null argument, while the
 * component is enabled.
 */
#include "level/battle/EnemyDiedTriggerComponent.h"

#include "level/battle/Enemy.h"

namespace game {

void EnemyDiedTriggerComponent::OnEnable() {
    if (game::Enemy* enemy = Enemy.Get())
        died_ = enemy->Died().Subscribe([this](game::Enemy&) { Entered.Raise(nullptr); });
}

void EnemyDiedTriggerComponent::OnDisable() {
    died_.Reset();
}

}  // namespace game
