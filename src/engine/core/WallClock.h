#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace engine {

using WallTime = std::chrono::sys_time<std::chrono::milliseconds>;

// The UTC wall clock and the local time zone. Tests replace it.
class IWallClock {
public:
    virtual ~IWallClock() = default;
    virtual WallTime UtcNow() const = 0;
    // Offset of local time from UTC at the given moment, in seconds.
    virtual int64_t LocalOffsetSeconds(WallTime at) const = 0;
    WallTime LocalNow() const {
        const WallTime now = UtcNow();
        return now + std::chrono::seconds(LocalOffsetSeconds(now));
    }
};

class SystemWallClock : public IWallClock {
public:
    WallTime UtcNow() const override;
    int64_t LocalOffsetSeconds(WallTime at) const override;
};

// A clock that reads a fixed moment plus whatever the source returns (seconds); used with the
// engine's real-time clock so a headless run's wall time follows the virtual clock.
class FollowingWallClock : public IWallClock {
public:
    FollowingWallClock(WallTime origin, std::function<double()> elapsedSeconds, int64_t localOffset = 0)
        : origin_(origin), elapsed_(std::move(elapsedSeconds)), localOffset_(localOffset) {}
    WallTime UtcNow() const override;
    int64_t LocalOffsetSeconds(WallTime) const override { return localOffset_; }

private:
    WallTime origin_;
    std::function<double()> elapsed_;
    int64_t localOffset_;
};

// Test double: a moment that moves only when told.
class ManualWallClock : public IWallClock {
public:
    explicit ManualWallClock(WallTime now = WallTime{}, int64_t localOffset = 0)
        : now_(now), localOffset_(localOffset) {}
    WallTime UtcNow() const override { return now_; }
    int64_t LocalOffsetSeconds(WallTime) const override { return localOffset_; }
    void Set(WallTime now) { now_ = now; }
    void Advance(std::chrono::milliseconds by) { now_ += by; }
    void SetLocalOffset(int64_t seconds) { localOffset_ = seconds; }

private:
    WallTime now_;
    int64_t localOffset_;
};

}  // namespace engine
