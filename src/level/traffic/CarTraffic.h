#pragma once

#include <vector>

#include "engine/async/Routine.h"
#include "level/traffic/Traffic.h"

namespace game {

// One car with a passenger at a time drives from a random end of the road to the other; the next
// starts after its travel time and a random pause.
class CarTraffic : public Traffic {
public:
    float _minInterval = 3;
    float _maxInterval = 8;
    float _movementTime = 10;
    // Templates whose roots carry a Car.
    std::vector<const engine::Template*> _cars;

    std::string_view Kind() const override { return "CarTraffic"; }

protected:
    void Start() override;

private:
    engine::Routine Loop();
    void SeatPassenger(engine::GameObject& car, engine::Quaternion facing);

    bool seatlessWarned_ = false;
};

}  // namespace game
