#pragma once

#include "level/warriors/WarriorStateMachine.h"

namespace game {

// A siege warrior: fires a siege weapon of its product's type at the nearest enemy, or rolls its
// bomb cart into it, then leaves. Kills elsewhere do not concern it.
class SiegeWarriorStateMachine : public WarriorStateMachine {
public:
    void OnEnemyKilled(Enemy&) override {}

protected:
    std::unique_ptr<UnitBaseStateFactory> StateFactory() override;
};

}  // namespace game
