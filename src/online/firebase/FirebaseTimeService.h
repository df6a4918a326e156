#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <ratio>

#include "engine/async/Task.h"

namespace adapters {
class IDocumentDatabase;
}
namespace engine {
class IWallClock;
}

namespace game {

class FirebaseAuthenticationService;

// Ticks of 100 ns, the resolution of the league week's bounds.
using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
using ServerTime = std::chrono::time_point<std::chrono::system_clock, Ticks>;

// The online features' clock. At start-up the backend writes its own time into "config"/
// "serverTime"; server time is that time, read back from this device's cache, plus the unscaled
// time since it was first read, so it goes on with the run. Without it, the device's UTC clock.
// A league week runs from Monday 00:00 to Sunday 23:59:59.9999999 UTC. Main thread.
class FirebaseTimeService {
public:
    static constexpr const char* kDocumentPath = "config/serverTime";

    FirebaseTimeService(const engine::IWallClock& clock, std::function<double()> unscaledSeconds)
        : clock_(clock), unscaledSeconds_(std::move(unscaledSeconds)) {}

    void Initialize(adapters::IDocumentDatabase& database, FirebaseAuthenticationService& authentication);

    // Writes the backend's time placeholder; never fails (the outcome goes to standard output).
    engine::Task<void> EnsureServerTimeDocument();
    // Never fails.
    engine::Task<ServerTime> GetServerTimeAsync();
    // Sunday 0 ... Saturday 6.
    engine::Task<int> GetServerDayOfWeekAsync();
    // Also kept as the week end that TimeSpan counts down to.
    engine::Task<Ticks> GetTimeUntilEndOfWeekAsync();

    // The time left now to the end of the week last computed; zero before the first computation.
    Ticks TimeSpan() const;
    // Server time now, from the last time read.
    ServerTime Now() const;

    static int DayOfWeek(ServerTime time);
    static ServerTime GetStartOfWeek(ServerTime time);
    static ServerTime GetEndOfWeek(ServerTime time);

private:
    ServerTime DeviceNow() const;

    const engine::IWallClock& clock_;
    std::function<double()> unscaledSeconds_;
    adapters::IDocumentDatabase* database_ = nullptr;
    FirebaseAuthenticationService* authentication_ = nullptr;
    // The backend's time as last read, and the unscaled time when it was first seen.
    std::optional<ServerTime> readTime_;
    double readAt_ = 0;
    std::optional<ServerTime> weekEnd_;
};

}  // namespace game
