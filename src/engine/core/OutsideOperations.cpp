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

void OutsideOperations::End(Token token) {
    {
        std::lock_guard lock(mutex_);
        auto it = entries_.find(token);
        if (it == entries_.end()) return;
        // Ending after its own time-out (it timed out): the clock still moves to that deadline.
        if (!it->second.expired && WallClock::now() >= it->second.wallDeadline) {
            endedLate_ = std::max(endedLate_, it->second.timeout);
        }
        entries_.erase(it);
    }
    changed_.notify_all();
}

size_t OutsideOperations::InFlight() const {
    std::lock_guard lock(mutex_);
    return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(),
                                             [](const auto& kv) { return !kv.second.expired; }));
}

double OutsideOperations::Hold() {
    // An operation that timed out usually reports it a moment later; waiting that moment lets its
    // answer land in the same frame on every machine.
    constexpr auto kGrace = std::chrono::milliseconds(500);
    std::unique_lock lock(mutex_);
    double advance = std::exchange(endedLate_, 0.0);
    const auto holding = [this] {
        return std::any_of(entries_.begin(), entries_.end(), [](const auto& kv) { return !kv.second.expired; });
    };
    while (holding()) {
        auto earliest = WallClock::time_point::max();
        for (const auto& [token, e] : entries_) {
            if (!e.expired && e.wallDeadline != WallClock::time_point::max()) {
                earliest = std::min(earliest, e.wallDeadline + kGrace);
            }
        }
        if (earliest == WallClock::time_point::max()) {
            changed_.wait(lock);
        } else {
            changed_.wait_until(lock, earliest);
        }
        const auto now = WallClock::now();
        for (auto& [token, e] : entries_) {
            if (!e.expired && e.wallDeadline != WallClock::time_point::max() && now >= e.wallDeadline + kGrace) {
                e.expired = true;
                advance = std::max(advance, e.timeout);
            }
        }
    }
    return std::max(advance, std::exchange(endedLate_, 0.0));
}

}  // namespace engine
