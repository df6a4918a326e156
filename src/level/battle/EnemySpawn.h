#pragma once

#include <vector>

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

// One pet of a wave and the wait after it.
struct SpawnSetting {
    // A template whose root carries a PetEnemy.
    const engine::Template* Enemy = nullptr;
    float Interval = 0;
};

// Sends the pets of its settings, one after the other, in endless waves; only the first wave waits
// the start delay.
class EnemySpawn : public engine::Component {
public:
    float _startDelay = 0;
    std::vector<SpawnSetting> _settings;
    engine::Handle<engine::Transform> _targetPoint;

    void Inject(const engine::Resolver& resolver) override;

    void Spawn();

protected:
    void Start() override { Spawn(); }

private:
    engine::Routine SpawnRoutine(bool firstRun);
    void SpawnOne(const SpawnSetting& setting);

    MonsterService* _monsterService = nullptr;
    engine::RoutineHandle _routine;
    bool _firstRun = true;
    bool reportedEmpty_ = false;
    TemplateSpawner spawner_;
};

}  // namespace game
