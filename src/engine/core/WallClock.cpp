/*
 * Supplies wall time in whole milliseconds, either from the system clock or as a fixed origin plus
 * elapsed seconds from a callback.
 */
#include "engine/core/WallClock.h"

#include <ctime>

namespace engine {

WallTime SystemWallClock::UtcNow() const {
    return std::chrono::time_point_cast<std::chrono::milliseconds>(std::chrono::system_clock::now());
}

int64_t SystemWallClock::LocalOffsetSeconds(WallTime at) const {
    const std::time_t t = std::chrono::system_clock::to_time_t(at);
    std::tm local{};
    localtime_r(&t, &local);
    // Seconds east of UTC, daylight saving at that moment included: 3600 for UTC+1.
    return local.tm_gmtoff;
}

WallTime FollowingWallClock::UtcNow() const {
    return origin_ + std::chrono::milliseconds(static_cast<int64_t>(elapsed_() * 1000.0));
}

}  // namespace engine
