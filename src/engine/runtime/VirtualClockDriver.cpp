/*
 * Steps the engine by a fixed frame length plus whatever Hold returns for outside operations. Both
 * loops measure progress on the engine's RealtimeSinceStartup, so a held frame can cover more than
 * one frame length. The virtual clock stays attached from construction to destruction.
 */
#include "engine/runtime/VirtualClockDriver.h"

#include <cmath>

#include "engine/runtime/Engine.h"

namespace engine {

namespace {
// Absorbs rounding from adding up frame lengths: a sum just under 1.0 counts as 1.0 instead of
// costing an extra frame.
constexpr double kEps = 1e-7;
}

VirtualClockDriver::VirtualClockDriver(Engine& engine, int framesPerSecond)
    : engine_(engine), frameSeconds_(1.0 / framesPerSecond) {
    engine_.Outside().AttachVirtualClock();
}

VirtualClockDriver::~VirtualClockDriver() {
    engine_.Outside().DetachVirtualClock();
}

void VirtualClockDriver::StepFrame() {
    const double held = engine_.Outside().Hold();
    engine_.Step(frameSeconds_ + held);
}

void VirtualClockDriver::RunFor(double seconds, const std::function<void(int)>& onSecond) {
    const double start = engine_.GetTime().RealtimeSinceStartup();
    const double end = start + seconds;
    // The first whole second strictly after the start: both 2.0 and 2.4 give 3.
    int nextSecond = static_cast<int>(std::floor(start + kEps)) + 1;
    while (engine_.GetTime().RealtimeSinceStartup() + kEps < end) {
        StepFrame();
        // A loop, as one long step can cross several whole seconds and each gets its own call.
        while (onSecond && engine_.GetTime().RealtimeSinceStartup() + kEps >= nextSecond)
            onSecond(nextSecond++);
    }
}

bool VirtualClockDriver::RunUntil(const std::function<bool()>& done, double maxSeconds) {
    const double end = engine_.GetTime().RealtimeSinceStartup() + maxSeconds;
    while (!done()) {
        // Tested after the predicate, so one that turns true on the last frame still counts as
        // held.
        if (engine_.GetTime().RealtimeSinceStartup() + kEps >= end)
            return false;
        StepFrame();
    }
    return true;
}

}  // namespace engine
