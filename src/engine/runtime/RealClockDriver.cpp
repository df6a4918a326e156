/*
 * Paces engine steps against the steady clock: it sleeps out the rest of each frame, then passes
 * Engine::Step the time that really elapsed.
 */
#include "engine/runtime/RealClockDriver.h"

#include <chrono>
#include <thread>

#include "engine/runtime/Engine.h"

namespace engine {

void RealClockDriver::RunUntil(const std::function<bool()>& stop) {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    while (!stop()) {
        const int fps = engine_.GetTime().TargetFrameRate() > 0 ? engine_.GetTime().TargetFrameRate() : 60;
        const auto frame = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
        // Counted from the last wake-up, so an overrun frame starts the next one at once and no
        // burst of catch-up frames follows.
        std::this_thread::sleep_until(last + frame);
        const auto now = Clock::now();
        engine_.Step(std::chrono::duration<double>(now - last).count());
        last = now;
    }
}

}  // namespace engine
