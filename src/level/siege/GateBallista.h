#pragma once

#include "engine/animation/Animator.h"
#include "engine/async/Routine.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "level/battle/TemplateSpawner.h"

namespace engine {
class Template;
}  // namespace engine

namespace game {

class MonsterService;
class PetEnemy;
class TransformationService;

// A ballista of the completed form: every second it shoots a pet within its reach, taking it off
// the monster's list so that no other ballista aims at it.
class GateBallista : public engine::Component {
public:
    static constexpr float kCheckSeconds = 1;
    static constexpr double kDamage = 1000;
    static constexpr float kFlightSeconds = 0.2f;

    engine::Handle<engine::Animator> _animator;
    // A template whose root carries a Projectile.
    const engine::Template* _projectile = nullptr;
    engine::Handle<engine::Transform> _projectileStart;
    float _reach = 3;

    void Inject(const engine::Resolver& resolver) override;

    void Check();
    bool ShotInProgress() const { return _shotInProgress; }

protected:
    void OnEnable() override;

private:
    engine::Routine CheckRoutine();
    engine::Routine Shot(engine::Handle<PetEnemy> pet);

    MonsterService* _monsterService = nullptr;
    TransformationService* _transformationService = nullptr;
    bool _shotInProgress = false;
    TemplateSpawner spawner_;
};

}  // namespace game
