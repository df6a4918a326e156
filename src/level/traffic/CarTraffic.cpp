/*
 * Sends cars along the road one after another, each with a passenger on its seat. Start launches
 * the endless loop only when there are both cars and people to make. Each round draws its values,
 * creates the car, sends it off and seats the passenger, then waits out the drive and the pause.
 */
#include "level/traffic/CarTraffic.h"

#include "engine/core/Console.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "level/traffic/Car.h"

namespace game {

void CarTraffic::Start() {
    if (CanSpawn(!_cars.empty(), "cars") && CanSpawn(!_customers.empty(), "passengers"))
        StartRoutine(Loop());
}

engine::Routine CarTraffic::Loop() {
    while (true) {
        engine::IRandom& random = Random();
        const float pause = random.Range(_minInterval, _maxInterval);
        // Must come before GetMovementPoint, which returns the end opposite the side remembered
        // here. The Left argument is ignored because a random side is asked for.
        const engine::Vector3 spawn = GetSpawnPoint(Side::Left, true);
        const engine::Vector3 target = GetMovementPoint();
        const engine::Quaternion facing = Facing(spawn, target);
        const engine::Template& model =
            *_cars[static_cast<size_t>(random.Range(0, static_cast<int>(_cars.size())))];
        if (engine::GameObject* car = Create(model, spawn, facing, nullptr)) {
            Send(*car, target, _movementTime);
            SeatPassenger(*car, facing);
        }
        // With the default times the next car starts 13 to 18 seconds after this one: 10 for the
        // drive plus a pause of 3 to 8. The waits also run when no car could be created, which
        // keeps the loop from spinning.
        co_await engine::WaitSeconds{_movementTime};
        co_await engine::WaitSeconds{pause};
    }
}

void CarTraffic::SeatPassenger(engine::GameObject& car, engine::Quaternion facing) {
    const Car* body = car.GetComponent<Car>();
    engine::Transform* seat = body ? body->CustomerPoint() : nullptr;
    if (!seat) {
        // One warning per spawner, however many seatless cars follow.
        if (!seatlessWarned_)
            engine::Console::LogWarning("CarTraffic: the car '" + car.Name() +
                                        "' has no seat; it drives empty");
        seatlessWarned_ = true;
        return;
    }
    // A child of the seat: it rides with the car and goes with it.
    CreateCustomer(seat->Position(), facing, &seat->GetGameObject());
}

}  // namespace game
