#pragma once

#include "engine/async/Routine.h"
#include "engine/core/Object.h"
#include "engine/scene/Transform.h"
#include "level/battle/BattleUnit.h"

namespace game {

class MonsterService;
class UnitAnimator;

// A small enemy of a monster level: it walks to its target point and waits there to be beaten by
// the monster or shot by the gate ballistas. Nothing of it is saved.
class PetEnemy : public BattleUnit {
public:
    engine::Handle<UnitAnimator> _animator;
    float _speed = 1;

    // Joins the monster's list and walks to the point.
    void Init(engine::Transform& targetPoint, MonsterService& monsterService);
    void Attack(double, int) override {}
    // Once, however often it is hit while dying.
    void Die() override;

    bool Dying() const { return dying_; }

private:
    engine::Routine DieRoutine();

    MonsterService* _monsterService = nullptr;
    bool dying_ = false;
};

}  // namespace game
