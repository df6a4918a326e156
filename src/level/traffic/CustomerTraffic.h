#pragma once

#include "engine/async/Routine.h"
#include "level/traffic/Traffic.h"

namespace game {

// Passers-by in ones and twos, always from the same end of the pavement to the other.
class CustomerTraffic : public Traffic {
public:
    Side _startSide = Side::Left;
    float _minInterval = 1;
    float _maxInterval = 3;
    float _movementTime = 10;

    std::string_view Kind() const override { return "CustomerTraffic"; }

protected:
    void Start() override;

private:
    engine::Routine Loop();
};

}  // namespace game
