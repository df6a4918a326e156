#include "meta/units/Health.h"

#include <algorithm>

namespace game {

// The inner max keeps the upper bound at 0 or more, as std::clamp is undefined when the bounds are
// reversed.
Health::Health(double value, double maxValue)
    : value_(std::clamp(value, 0.0, std::max(0.0, maxValue))), maxValue_(maxValue) {}

void Health::Plus(double amount) {
    // With 90 of 100, adding 30 stores 100 but reports 30.
    value_ = std::clamp(value_ + amount, 0.0, std::max(0.0, maxValue_));
    changed_.Raise(amount, true);
}

void Health::Reduce(double amount) {
    value_ = std::clamp(value_ - amount, 0.0, std::max(0.0, maxValue_));
    changed_.Raise(amount, false);
}

}  // namespace game
