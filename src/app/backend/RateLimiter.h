#pragma once

#include <chrono>
#include <map>
#include <mutex>
#include <string>

namespace backend {

// A token bucket per key (a player, or an address): `perSecond` on average, bursts of `burst`.
// Real time; thread-safe.
class RateLimiter {
public:
    using Clock = std::chrono::steady_clock;

    RateLimiter(double perSecond, double burst) : perSecond_(perSecond), burst_(burst) {}
    bool Allow(const std::string& key, Clock::time_point now = Clock::now());

private:
    struct Bucket {
        double tokens = 0;
        Clock::time_point last;
    };
    static constexpr size_t kMaxKeys = 100000;

    double perSecond_;
    double burst_;
    std::mutex mutex_;
    std::map<std::string, Bucket> buckets_;
};

}  // namespace backend
