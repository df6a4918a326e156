/*
 * Runs one endless routine that makes a pet at this object's pose, hands it its target and waits
 * that setting's interval before the next. Inject must come before Spawn, since the spawner makes
 * nothing without its context. Calling Spawn again replaces the running routine and begins at the
 * first setting.
 */
#include "level/battle/EnemySpawn.h"

#include <fmt/format.h>

#include "engine/core/Console.h"
#include "engine/di/Context.h"
#include "engine/scene/GameObject.h"
#include "level/battle/BattleCounters.h"
#include "level/battle/PetEnemy.h"
#include "level/siege/MonsterService.h"

namespace game {

void EnemySpawn::Inject(const engine::Resolver& resolver) {
    _monsterService = resolver.TryResolve<MonsterService>();
    spawner_.Inject(resolver);
}

void EnemySpawn::Spawn() {
    // Stopped first, so a second call does not leave two waves running side by side.
    StopRoutine(_routine);
    if (_settings.empty()) {
        // Each wave would start the next at once, without end.
        if (!reportedEmpty_)
            engine::Console::LogError(fmt::format(
                "EnemySpawn on '{}': it has no spawn settings; it spawns nothing", GetGameObject().Name()));
        reportedEmpty_ = true;
        return;
    }
    const bool firstRun = _firstRun;
    // Cleared before the routine runs, so a restart during the start delay skips the rest of that
    // delay.
    _firstRun = false;
    _routine = StartRoutine(SpawnRoutine(firstRun));
}

engine::Routine EnemySpawn::SpawnRoutine(bool firstRun) {
    if (firstRun)
        co_await engine::WaitSeconds{_startDelay};
    // The next wave follows the last pet's interval, without the start delay.
    for (;;) {
        for (const SpawnSetting& setting : _settings) {
            SpawnOne(setting);
            co_await engine::WaitSeconds{setting.Interval};
        }
    }
}

void EnemySpawn::SpawnOne(const SpawnSetting& setting) {
    engine::GameObject* made =
        spawner_.Spawn(setting.Enemy, GetTransform().Position(), GetTransform().Rotation());
    auto* pet = made ? made->GetComponent<PetEnemy>() : nullptr;
    if (!pet)
        return;
    ++BattleCounters::PetsSpawned;
    if (engine::Transform* target = _targetPoint.Get(); target && _monsterService)
        pet->Init(*target, *_monsterService);
}

}  // namespace game
