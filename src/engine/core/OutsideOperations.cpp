#include "engine/core/OutsideOperations.h"

#include <algorithm>
#include <utility>

namespace engine {

OutsideOperations::Token OutsideOperations::Begin(double timeoutSeconds) {
    std::lock_guard lock(mutex_);
    const Token token = next_++;
    Entry e{timeoutSeconds, WallClock::time_point::max()};
    if (timeoutSeconds > 0) {
        e.wallDeadline = WallClock::now() + std::chrono::duration_cast<WallClock::duration>(
                                                std::chrono::duration<double>(timeoutSeconds));
    }
    entries_.emplace(token, e);
    return token;
}

bool OutsideOperations::MayPass(Token token, const Entry& entry) const {
    if (virtualClocks_ == 0 || entry.released)
        return true;
    if (!gateOpen_)
        return false;
    if (entry.expired)
        return true;  // nothing waits for it any more
    // One at a time: every earlier operation that still holds the clock has ended.
    for (const auto& [earlier, e] : entries_) {
        if (earlier == token)
            return true;
        if (!e.expired)
            return false;
    }
    return true;
}

void OutsideOperations::PassGate(Token token) {
    std::unique_lock lock(mutex_);
    if (const auto it = entries_.find(token); it != entries_.end() && WallClock::now() < it->second.wallDeadline)
        it->second.arrived = true;
    for (;;) {
        const auto it = entries_.find(token);
        if (it == entries_.end())
            return;
        if (MayPass(token, it->second)) {
            it->second.passed = true;
            return;
        }
        changed_.wait(lock);
    }
}

void OutsideOperations::Release(Token token) {
    {
        std::lock_guard lock(mutex_);
        const auto it = entries_.find(token);
        if (it == entries_.end())
            return;
        it->second.released = true;
    }
    changed_.notify_all();
}

void OutsideOperations::End(Token token) {
    {
        std::lock_guard lock(mutex_);
        auto it = entries_.find(token);
        if (it == entries_.end())
            return;
        // Ending after its own time-out (it timed out): the clock still moves to that deadline.
        // One that only waited for a long frame to end was not late.
        if (!it->second.expired && !it->second.arrived && WallClock::now() >= it->second.wallDeadline) {
            endedLate_ = std::max(endedLate_, it->second.timeout);
        }
        entries_.erase(it);
    }
    changed_.notify_all();
}

size_t OutsideOperations::InFlight() const {
    std::lock_guard lock(mutex_);
    return static_cast<size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const auto& kv) { return !kv.second.expired; }));
}

void OutsideOperations::AttachVirtualClock() {
    std::lock_guard lock(mutex_);
    ++virtualClocks_;
}

void OutsideOperations::DetachVirtualClock() {
    {
        std::lock_guard lock(mutex_);
        --virtualClocks_;
    }
    changed_.notify_all();
}

double OutsideOperations::Hold() {
    // An operation that timed out usually reports it a moment later; waiting that moment lets its
    // answer land in the same frame on every machine.
    constexpr auto kGrace = std::chrono::milliseconds(500);
    std::unique_lock lock(mutex_);
    gateOpen_ = true;
    changed_.notify_all();
    double advance = std::exchange(endedLate_, 0.0);
    // What went through the gate is waited for even after its time-out: it never runs into a frame.
    const auto holding = [this] {
        return std::any_of(entries_.begin(), entries_.end(),
                           [](const auto& kv) { return !kv.second.expired || kv.second.passed; });
    };
    while (holding()) {
        auto earliest = WallClock::time_point::max();
        for (const auto& [token, e] : entries_) {
            if (!e.expired && !e.arrived && e.wallDeadline != WallClock::time_point::max()) {
                earliest = std::min(earliest, e.wallDeadline + kGrace);
            }
        }
        if (earliest == WallClock::time_point::max()) {
            changed_.wait(lock);
        } else {
            changed_.wait_until(lock, earliest);
        }
        const auto now = WallClock::now();
        bool expired = false;
        for (auto& [token, e] : entries_) {
            if (!e.expired && !e.arrived && e.wallDeadline != WallClock::time_point::max() &&
                now >= e.wallDeadline + kGrace) {
                e.expired = true;
                expired = true;
                advance = std::max(advance, e.timeout);
            }
        }
        // Later operations waiting at the gate behind it go on.
        if (expired)
            changed_.notify_all();
    }
    gateOpen_ = false;
    return std::max(advance, std::exchange(endedLate_, 0.0));
}

}  // namespace engine
