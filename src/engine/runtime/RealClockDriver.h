#pragma once

#include <functional>

namespace engine {

class Engine;

// Drives an engine from the real clock, capped at the target frame rate (60 when none is set).
class RealClockDriver {
public:
    explicit RealClockDriver(Engine& engine) : engine_(engine) {}
    // Runs frames until the predicate asks to stop; it is checked before every frame.
    void RunUntil(const std::function<bool()>& stop);

private:
    Engine& engine_;
};

}  // namespace engine
