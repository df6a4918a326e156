#pragma once

#include "engine/core/Event.h"

namespace game {

// A fighter's health: changes are clamped to 0 ... MaxValue and reported with the amount asked for
// (a heal at full health still reports its amount) and whether it was a heal.
class Health {
public:
    Health(double value, double maxValue);

    double Value() const { return value_; }
    double MaxValue() const { return maxValue_; }

    void Plus(double amount);
    void Reduce(double amount);

    engine::Event<double, bool>& Changed() { return changed_; }

private:
    double value_;
    double maxValue_;
    engine::Event<double, bool> changed_;
};

}  // namespace game
