#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <unordered_map>

namespace engine {

// Operations outside the frame loop (an HTTP request, a worker task) that the virtual clock waits
// for. Begin and End may be called from any thread.
class OutsideOperations {
public:
    using Token = uint64_t;

    // timeoutSeconds <= 0: no time-out of its own; the clock waits until it ends.
    Token Begin(double timeoutSeconds);
    void End(Token token);

    size_t InFlight() const;

    // Main thread, virtual clock: waits in wall time until nothing is in flight. An operation whose
    // own time-out passes first (and a short grace for its report after it) stops holding the clock,
    // which then moves to that deadline.
    // Returns the virtual seconds the clock must move forward.
    double Hold();

private:
    using WallClock = std::chrono::steady_clock;
    struct Entry {
        double timeout;
        WallClock::time_point wallDeadline;
        bool expired = false;
    };

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::unordered_map<Token, Entry> entries_;
    Token next_ = 1;
    double endedLate_ = 0;  // the longest time-out of operations that ended after it
};

}  // namespace engine
