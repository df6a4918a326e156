#pragma once

#include <functional>

namespace engine {

class Engine;

// Drives an engine on the virtual clock: fixed frames as fast as the machine allows, the clock
// holding while outside operations are in flight. While it lives, work of outside operations runs
// between frames (see OutsideOperations).
class VirtualClockDriver {
public:
    explicit VirtualClockDriver(Engine& engine, int framesPerSecond = 60);
    ~VirtualClockDriver();
    VirtualClockDriver(const VirtualClockDriver&) = delete;
    VirtualClockDriver& operator=(const VirtualClockDriver&) = delete;

    void StepFrame();
    // Steps until `seconds` more of the clock have passed; onSecond(n) runs as whole second n passes.
    void RunFor(double seconds, const std::function<void(int)>& onSecond = {});
    // Steps until the predicate holds or `maxSeconds` of the clock have passed; true if it held.
    bool RunUntil(const std::function<bool()>& done, double maxSeconds);

private:
    Engine& engine_;
    double frameSeconds_;
};

}  // namespace engine
