#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>

namespace engine {

// Operations outside the frame loop (an HTTP request, a worker task) that the virtual clock waits
// for. Begin, PassGate, Release and End may be called from any thread.
//
// While a virtual clock is attached, the work an operation does after PassGate waits until the next
// Hold() opens the gate, and then goes through one operation at a time, in the order they began:
// it runs between two frames, at the same point on every machine. Without one the gate is open.
// An operation must not wait for one that began after it.
class OutsideOperations {
public:
    using Token = uint64_t;

    // timeoutSeconds <= 0: no time-out of its own; the clock waits until it ends.
    Token Begin(double timeoutSeconds);
    // Worker side, between Begin and End: returns once the operation's work may go on.
    void PassGate(Token token);
    // Whatever waits at the gate for the operation goes on at once (its owner is going away).
    void Release(Token token);
    void End(Token token);

    size_t InFlight() const;

    // A virtual-clock driver attaches for its lifetime; when the last one detaches, work waiting at
    // the gate goes on at once.
    void AttachVirtualClock();
    void DetachVirtualClock();

    // Main thread, virtual clock: opens the gate and waits in wall time until nothing is in flight.
    // An operation whose own time-out passes first (and a short grace for its report after it) stops
    // holding the clock, which then moves to that deadline; once through the gate it is waited for.
    // Returns the virtual seconds the clock must move forward.
    double Hold();

private:
    using WallClock = std::chrono::steady_clock;
    struct Entry {
        double timeout;
        WallClock::time_point wallDeadline;
        bool expired = false;
        bool released = false;
        bool passed = false;   // through the gate
        bool arrived = false;  // its work was done before its time-out; only the gate held it
    };

    bool MayPass(Token token, const Entry& entry) const;

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::map<Token, Entry> entries_;  // in the order they began
    Token next_ = 1;
    double endedLate_ = 0;  // the longest time-out of operations that ended after it
    int virtualClocks_ = 0;
    bool gateOpen_ = false;  // while Hold() waits
};

}  // namespace engine
