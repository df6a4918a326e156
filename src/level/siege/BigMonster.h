#pragma once

#include "engine/animation/Animator.h"
#include "engine/async/Routine.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace game {

class MonsterService;
class TransformationService;

// The monster in the field: while its transformation is incomplete it beats every pet that comes
// within 5; once complete it walks home to the exit point.
class BigMonster : public engine::Component {
public:
    static constexpr float kReach = 5;
    static constexpr float kCheckSeconds = 1;

    engine::Handle<engine::Animator> _animator;
    engine::Handle<engine::Transform> _exitPoint;
    float _speed = 1;
    engine::Handle<engine::GameObject> _weapon;

    void Inject(const engine::Resolver& resolver) override;

    // Attacks a pet in reach unless an attack is running.
    void Check();
    bool AttackInProgress() const { return _attackInProgress; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine CheckRoutine();
    engine::Routine AttackRoutine();
    void OnTransformated();
    void GoHome();
    void StandHome();

    MonsterService* _monsterService = nullptr;
    TransformationService* _transformationService = nullptr;
    engine::RoutineHandle _checks;
    engine::RoutineHandle _attackRoutine;
    bool _attackInProgress = false;
    engine::Subscription transformated_;
};

}  // namespace game
