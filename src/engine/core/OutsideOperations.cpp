#include "engine/core/OutsideOperations.h"

#include <algorithm>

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
        entries_.erase(token);
    }
    changed_.notify_all();
}

size_t OutsideOperations::InFlight() const {
    std::lock_guard lock(mutex_);
    return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(),
                                             [](const auto& kv) { return !kv.second.expired; }));
}

double OutsideOperations::Hold() {
    std::unique_lock lock(mutex_);
    double advance = 0;
    const auto holding = [this] {
        return std::any_of(entries_.begin(), entries_.end(), [](const auto& kv) { return !kv.second.expired; });
    };
    while (holding()) {
        auto earliest = WallClock::time_point::max();
        for (const auto& [token, e] : entries_) {
            if (!e.expired) earliest = std::min(earliest, e.wallDeadline);
        }
        if (earliest == WallClock::time_point::max()) {
            changed_.wait(lock);
        } else {
            changed_.wait_until(lock, earliest);
        }
        const auto now = WallClock::now();
        for (auto& [token, e] : entries_) {
            if (!e.expired && now >= e.wallDeadline) {
                e.expired = true;
                advance = std::max(advance, e.timeout);
            }
        }
    }
    return advance;
}

}  // namespace engine
