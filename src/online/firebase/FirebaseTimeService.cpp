/*
 * Turns a timestamp held in the database cache into a running clock and does the league week
 * arithmetic on it. A successful read pins readTime_ to the unscaled seconds at that moment, and
 * Now adds the seconds that have passed since. Until a read succeeds, answers come from the device
 * clock. GetTimeUntilEndOfWeekAsync stores the week end that TimeSpan measures against, so it has
 * to run before TimeSpan returns more than zero.
 */
#include "online/firebase/FirebaseTimeService.h"

#include <algorithm>
#include <cmath>
#include <iostream>

#include "adapters/backend/DocumentDatabase.h"
#include "engine/core/Console.h"
#include "engine/core/WallClock.h"

namespace game {

namespace {

constexpr Ticks kDay = std::chrono::duration_cast<Ticks>(std::chrono::days(1));

// The days since 1970-01-01, rounded down.
int64_t DaysOf(ServerTime time) {
    const int64_t ticks = time.time_since_epoch().count();
    const int64_t day = kDay.count();
    // Integer division cuts toward zero, which would put the last moments of 1969 into day 0. The
    // negative branch rounds down instead: -1 tick gives -((1 + day - 1) / day) = -1.
    return ticks >= 0 ? ticks / day : -((-ticks + day - 1) / day);
}

}  // namespace

void FirebaseTimeService::Initialize(adapters::IDocumentDatabase& database,
                                     FirebaseAuthenticationService& authentication) {
    database_ = &database;
    authentication_ = &authentication;
}

engine::Task<void> FirebaseTimeService::EnsureServerTimeDocument() {
    std::string failure;
    try {
        if (!database_)
            throw engine::TaskError("the time service is not initialized");
        engine::Json document = {{"time", adapters::ServerTimestamp()}};
        co_await database_->Set(kDocumentPath, std::move(document), true);
        std::cout << "Server time document updated" << std::endl;
        co_return;
    } catch (const std::exception& e) {
        failure = e.what();
    }
    std::cout << "Failed to update server time: " << failure << std::endl;
}

engine::Task<ServerTime> FirebaseTimeService::GetServerTimeAsync() {
    std::optional<adapters::Timestamp> stored;
    try {
        if (database_) {
            const adapters::DocumentSnapshot snapshot =
                co_await database_->Get(kDocumentPath, adapters::ReadSource::Cache);
            if (snapshot.exists && snapshot.data.contains("time"))
                stored = adapters::ReadTimestamp(snapshot.data.at("time"));
        }
    } catch (const std::exception&) {
        // Not cached, or not readable: the device's clock stands in.
    }
    if (!stored)
        co_return DeviceNow();
    // Nanoseconds are cut to whole ticks, so 1,999 ns count as 19 ticks.
    const ServerTime time{std::chrono::duration_cast<Ticks>(std::chrono::seconds(stored->seconds)) +
                          Ticks(stored->nanoseconds / 100)};
    // The anchor moves only when the stored time has changed. Resetting readAt_ for the same
    // cached value would throw the clock back to that value on each call.
    if (readTime_ != time) {
        readTime_ = time;
        readAt_ = unscaledSeconds_();
    }
    co_return Now();
}

engine::Task<int> FirebaseTimeService::GetServerDayOfWeekAsync() {
    co_return DayOfWeek(co_await GetServerTimeAsync());
}

engine::Task<Ticks> FirebaseTimeService::GetTimeUntilEndOfWeekAsync() {
    try {
        const ServerTime now = co_await GetServerTimeAsync();
        const ServerTime end = GetEndOfWeek(now);
        weekEnd_ = end;
        co_return end - now;
    } catch (const std::exception& e) {
        engine::Console::LogError(std::string("Error getting time until end of week: ") + e.what());
        throw;
    }
}

Ticks FirebaseTimeService::TimeSpan() const {
    if (!weekEnd_)
        return Ticks::zero();
    const Ticks left = *weekEnd_ - Now();
    // Once the stored week end has passed this stays zero until GetTimeUntilEndOfWeekAsync
    // computes a new one.
    return left > Ticks::zero() ? left : Ticks::zero();
}

ServerTime FirebaseTimeService::Now() const {
    if (!readTime_)
        return DeviceNow();
    // A seconds reading below readAt_ counts as no time passed, so the result is never earlier
    // than readTime_. A gap of 1.5 s becomes 15,000,000 ticks.
    const double since = std::max(0.0, unscaledSeconds_() - readAt_);
    return *readTime_ + Ticks(static_cast<int64_t>(std::llround(since * 1e7)));
}

ServerTime FirebaseTimeService::DeviceNow() const {
    return ServerTime(std::chrono::duration_cast<Ticks>(clock_.UtcNow().time_since_epoch()));
}

int FirebaseTimeService::DayOfWeek(ServerTime time) {
    // 1970-01-01 was a Thursday.
    const int64_t d = (DaysOf(time) + 4) % 7;
    // The remainder keeps the sign of the day number: day -5 gives -1, which becomes 6, a
    // Saturday.
    return static_cast<int>(d < 0 ? d + 7 : d);
}

ServerTime FirebaseTimeService::GetStartOfWeek(ServerTime time) {
    // The subtracted part is the number of days since Monday: 0 for Monday (1), 6 for Sunday (0).
    // Day 3, a Sunday, goes back to day -3.
    const int64_t monday = DaysOf(time) - (DayOfWeek(time) + 6) % 7;
    return ServerTime(kDay * monday);
}

ServerTime FirebaseTimeService::GetEndOfWeek(ServerTime time) {
    return GetStartOfWeek(time) + kDay * 7 - Ticks(1);
}

}  // namespace game
