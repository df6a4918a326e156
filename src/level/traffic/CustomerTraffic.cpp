/*
 * Sends walkers in groups of one or two from the fixed start side, for as long as the routine
 * runs.
 */
#include "level/traffic/CustomerTraffic.h"

#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"

namespace game {

void CustomerTraffic::Start() {
    if (CanSpawn(!_customers.empty(), "people"))
        StartRoutine(Loop());
}

engine::Routine CustomerTraffic::Loop() {
    while (true) {
        engine::IRandom& random = Random();
        // The upper bound is exclusive, so this gives 1 or 2.
        const int group = random.Range(1, 3);
        const float pause = random.Range(_minInterval, _maxInterval);
        for (int member = 0; member < group; ++member) {
            // The first walker leaves at once and the second after the pause. With a pause of 2
            // and a movement time of 10, a pair leaves at 0 and 2 seconds and the next group at
            // 12.
            if (member > 0)
                co_await engine::WaitSeconds{pause};
            const engine::Vector3 spawn = GetSpawnPoint(_startSide, false);
            const engine::Vector3 target = GetMovementPoint();
            if (engine::GameObject* walker = CreateCustomer(spawn, Facing(spawn, target), nullptr))
                Send(*walker, target, _movementTime);
        }
        co_await engine::WaitSeconds{_movementTime};
    }
}

}  // namespace game
