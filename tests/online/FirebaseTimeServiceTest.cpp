/*
 * Checks the week arithmetic on fixed times, then how FirebaseTimeService tells the time during a
 * run. TimeFixture gives it a settable device clock, a settable run time and a fake database, so a
 * test moves time by changing fields. The service goes by the time stored in the backend, advanced
 * by the run time since it was read, and falls back to the device clock without it.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "engine/core/WallClock.h"
#include "engine/runtime/Engine.h"
#include "online/OnlineFakes.h"
#include "online/firebase/FirebaseAuthenticationService.h"
#include "online/firebase/FirebaseTimeService.h"

namespace {

using namespace std::chrono;
using game::FirebaseTimeService;
using game::ServerTime;
using game::Ticks;

// 2026-12-28 is a Monday.
ServerTime At(int day, int hour, int minute, int second, int64_t ticks = 0) {
    // day counts from that Monday, so 6 is Sunday and 7 the next Monday. A tick is 100 ns, ten
    // million to the second.
    return ServerTime(duration_cast<Ticks>(sys_days(year(2026) / 12 / 28).time_since_epoch() + days(day) + hours(hour) +
                                           minutes(minute) + seconds(second)) +
                      Ticks(ticks));
}

TEST(FirebaseTime, WeekBoundsInTicks) {
    // left runs to the last tick of Sunday, not to Monday 00:00, hence the one tick taken from the
    // full seven days. dayOfWeek has Sunday as 0 and Monday as 1.
    const struct {
        const char* name;
        ServerTime time;
        Ticks left;
        int dayOfWeek;
    } cases[] = {
        {"Monday 00:00", At(0, 0, 0, 0), duration_cast<Ticks>(days(7)) - Ticks(1), 1},
        {"Sunday 23:59:59.9999999", At(6, 23, 59, 59, 9'999'999), Ticks(0), 0},
        {"Wednesday 12:00", At(2, 12, 0, 0), duration_cast<Ticks>(days(4) + hours(11) + minutes(59) + seconds(59)) + Ticks(9'999'999), 3},
        {"the Monday after", At(7, 0, 0, 0), duration_cast<Ticks>(days(7)) - Ticks(1), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FirebaseTimeService::GetEndOfWeek(c.time) - c.time, c.left);
        EXPECT_EQ(FirebaseTimeService::DayOfWeek(c.time), c.dayOfWeek);
        EXPECT_EQ(FirebaseTimeService::DayOfWeek(FirebaseTimeService::GetStartOfWeek(c.time)), 1);
    }
    // Before 1970 too.
    EXPECT_EQ(FirebaseTimeService::DayOfWeek(ServerTime(duration_cast<Ticks>(sys_days(year(1969) / 12 / 31).time_since_epoch()))), 3);
}

struct TimeFixture {
    TimeFixture() : time(clock, [this] { return unscaled; }) { time.Initialize(database, auth); }

    void StoreServerTime(ServerTime t) {
        const int64_t ticks = t.time_since_epoch().count();
        // Splits the ticks into whole seconds and nanoseconds: a remainder of 9,999,999 ticks
        // becomes 999,999,900 ns.
        database.documents["config/serverTime"] = {
            {"time", adapters::TimestampValue({ticks / 10'000'000, static_cast<int32_t>(ticks % 10'000'000 * 100)})}};
    }
    template <typename T>
    T Now(engine::Task<T> task) {
        EXPECT_TRUE(task.IsDone());
        return task.Result();
    }

    engine::Engine e;
    engine::ManualWallClock clock{engine::WallTime(sys_days(year(2026) / 12 / 30)) + hours(12)};
    double unscaled = 0;
    onlinetest::FakeSdk sdk;
    onlinetest::FakeBackend backend;
    game::FirebaseAuthenticationService auth{sdk, backend};
    onlinetest::FakeDatabase database;
    FirebaseTimeService time;
};

TEST(FirebaseTime, WithoutACachedTimeTheDeviceClockDecides) {
    TimeFixture f;
    EXPECT_EQ(f.time.TimeSpan(), Ticks(0));
    EXPECT_EQ(f.Now(f.time.GetServerDayOfWeekAsync()), 3);
    EXPECT_EQ(f.Now(f.time.GetTimeUntilEndOfWeekAsync()),
              FirebaseTimeService::GetEndOfWeek(At(2, 12, 0, 0)) - At(2, 12, 0, 0));
}

// The time read at start-up goes on with the run: the day changes at midnight, and the time left is
// counted down to the week end computed last.
TEST(FirebaseTime, ARunPastMidnightSeesTheNextDay) {
    TimeFixture f;
    f.unscaled = 100;
    f.StoreServerTime(At(6, 23, 59, 0));
    EXPECT_EQ(f.Now(f.time.GetServerDayOfWeekAsync()), 0);
    EXPECT_EQ(f.Now(f.time.GetTimeUntilEndOfWeekAsync()), duration_cast<Ticks>(seconds(60)) - Ticks(1));
    f.unscaled += 30;
    EXPECT_EQ(f.time.TimeSpan(), duration_cast<Ticks>(seconds(30)) - Ticks(1));

    // 90 s after a reading of Sunday 23:59:00 it is Monday 00:00:30. The countdown still refers to
    // Sunday's end, so it stays at zero until the next GetTimeUntilEndOfWeekAsync works out the
    // new end, 7 days less 30 s and a tick away.
    f.unscaled += 60;
    EXPECT_EQ(f.Now(f.time.GetServerDayOfWeekAsync()), 1);
    EXPECT_EQ(f.time.TimeSpan(), Ticks(0));
    EXPECT_EQ(f.Now(f.time.GetTimeUntilEndOfWeekAsync()),
              duration_cast<Ticks>(days(7) - seconds(30)) - Ticks(1));
    // The device's clock plays no part while the backend's time is known.
    f.clock.Advance(hours(50));
    EXPECT_EQ(f.Now(f.time.GetServerDayOfWeekAsync()), 1);
}

TEST(FirebaseTime, TheStartUpWriteAsksForTheServersTimeAndNeverFails) {
    TimeFixture f;
    const engine::Task<void> write = f.time.EnsureServerTimeDocument();
    ASSERT_TRUE(write.IsSucceeded());
    // The document holds the marker for the server's time, not a time taken from the device.
    EXPECT_TRUE(adapters::IsServerTimestamp(f.database.documents.at("config/serverTime").at("time")));
}

}  // namespace
