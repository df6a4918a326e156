#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "infrastructure/helpers/TriggerComponent.h"

namespace game {

class Enemy;

// A zone that fires when the enemy it watches dies, with no collider. As a boss's zone it starts
// the boss's fight once that enemy is dead.
class EnemyDiedTriggerComponent : public TriggerComponent {
public:
    engine::Handle<game::Enemy> Enemy;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Subscription died_;
};

}  // namespace game
