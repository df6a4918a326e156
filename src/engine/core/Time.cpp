#include "engine/core/Time.h"

namespace engine {

int Time::Advance(double realDelta) {
    if (realDelta < 0) realDelta = 0;
    ++frameCount_;
    unscaledDeltaTime_ = realDelta;
    deltaTime_ = realDelta * timeScale_;
    unscaledTime_ += realDelta;
    realtime_ += realDelta;
    gameTime_ += deltaTime_;

    fixedAccumulator_ += deltaTime_;
    // The tolerance keeps 0.02 from being missed by a rounding error of the sum.
    constexpr double kEps = 1e-9;
    int steps = 0;
    while (fixedAccumulator_ + kEps >= kFixedDeltaTime) {
        fixedAccumulator_ -= kFixedDeltaTime;
        ++steps;
    }
    if (fixedAccumulator_ < 0) fixedAccumulator_ = 0;
    return steps;
}

}  // namespace engine
