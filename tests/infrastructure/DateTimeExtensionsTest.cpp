/*
 * Checks end times stored as UTC text with whole seconds, computed from a clock that each test
 * passes in. The clocks are fixed, mostly with a fraction of a second, to show where that fraction
 * is kept or lost. One clock also changes its local offset, because the next midnight is a local
 * matter although the stored text is in UTC.
 */
#include <gtest/gtest.h>

#include "infrastructure/shared/DateTimeExtensions.h"
#include "support/LogCapture.h"

namespace {

using namespace game;
using namespace std::chrono;

// The parsed value is used without a check, so the text must be a valid universal time. The extra
// part supplies milliseconds, which the text form used here does not carry.
engine::WallTime At(std::string_view utc, milliseconds extra = milliseconds(0)) {
    return engine::WallTime(*engine::ParseUniversalTime(utc)) + extra;
}

// Central European time: UTC+1, UTC+2 from 2024-03-31 01:00 UTC to 2024-10-27 01:00 UTC.
class CentralEuropeanClock : public engine::IWallClock {
public:
    explicit CentralEuropeanClock(engine::WallTime now) : now_(now) {}
    engine::WallTime UtcNow() const override { return now_; }
    // The offset belongs to the instant asked about, not to the clock's own now, so code can ask
    // for the offset that holds at a coming midnight. The start instant is already summer time,
    // the end instant no longer is.
    int64_t LocalOffsetSeconds(engine::WallTime at) const override {
        return at >= At("2024-03-31 01:00:00Z") && at < At("2024-10-27 01:00:00Z") ? 7200 : 3600;
    }

private:
    engine::WallTime now_;
};

TEST(DateTimeExtensionsTest, TomorrowIsTheNextLocalMidnightAcrossDaylightSaving) {
    struct Case {
        const char* now;
        const char* expected;
    };
    // Second case: 23:30 UTC is 00:30 on 31 March at +1, and the next midnight, 1 April, is at +2,
    // hence 22:00 UTC. Adding 24 hours to the last midnight would miss it by an hour.
    const Case cases[] = {
        {"2024-03-30 12:00:00Z", "2024-03-30 23:00:00Z"},  // winter time now and at midnight
        {"2024-03-30 23:30:00Z",
         "2024-03-31 22:00:00Z"},  // 00:30 local; the clocks go forward before midnight
        {"2024-03-31 12:00:00Z", "2024-03-31 22:00:00Z"},  // summer time
        {"2024-10-26 22:30:00Z", "2024-10-27 23:00:00Z"},  // 00:30 local; the clocks go back before midnight
        {"2024-12-31 22:59:59Z", "2024-12-31 23:00:00Z"},  // one second before the new year
    };
    for (const Case& c : cases) {
        CentralEuropeanClock clock(At(c.now, milliseconds(400)));
        std::string field;
        DateTimeExtensions::SetEndTimeTomorrow(field, clock);
        EXPECT_EQ(field, c.expected) << c.now;
    }
    engine::ManualWallClock utc(At("2024-03-30 21:00:00Z"));
    std::string field;
    DateTimeExtensions::SetEndTimeTomorrow(field, utc);
    EXPECT_EQ(field, "2024-03-31 00:00:00Z");
}

TEST(DateTimeExtensionsTest, EndTimesAreSetOnlyOnAnEmptyField) {
    const engine::ManualWallClock clock(At("2024-03-30 21:00:00Z", milliseconds(750)));
    struct Case {
        const char* name;
        std::function<void(std::string&)> set;
        const char* expected;
    };
    // The clock's 0.75 s counts until the result is written: 0.75 + 90.6 = 91.35 s gives 21:01:31,
    // where dropping it first would give 21:01:30. The factor scales the whole span, 20 minutes *
    // 1.5 = 30.
    const Case cases[] = {
        {"days hours minutes", [&](std::string& f) { DateTimeExtensions::SetEndTime(f, 1, 2, 3, clock); },
         "2024-03-31 23:03:00Z"},
        {"time data times factor",
         [&](std::string& f) {
             DateTimeExtensions::SetEndTime(f, TimeData{0, 0, 20}, 1.5f, clock);
         },
         "2024-03-30 21:30:00Z"},
        {"permanent boost",
         [&](std::string& f) {
             // 365000 days are 31536000000 seconds, a number a float cannot hold exactly, so the
             // exact hour expected here depends on wider arithmetic.
             DateTimeExtensions::SetEndTime(f, TimeData{365000, 0, 0}, 1.0f, clock);
         },
         "3023-08-01 21:00:00Z"},
        {"seconds", [&](std::string& f) { DateTimeExtensions::SetEndTime(f, 90.6f, clock); },
         "2024-03-30 21:01:31Z"},
        {"tomorrow", [&](std::string& f) { DateTimeExtensions::SetEndTimeTomorrow(f, clock); },
         "2024-03-31 00:00:00Z"},
    };
    for (const Case& c : cases) {
        std::string field;
        c.set(field);
        EXPECT_EQ(field, c.expected) << c.name;
        // A field that holds a time is left alone even when that time is long past.
        std::string held = "2020-01-01 00:00:00Z";
        c.set(held);
        EXPECT_EQ(held, "2020-01-01 00:00:00Z") << c.name;
    }
    // An optional without a value counts as an empty field and receives the text.
    std::optional<std::string> boost;
    DateTimeExtensions::SetEndTime(boost, TimeData{0, 0, 7}, 1.0f, clock);
    EXPECT_EQ(boost, "2024-03-30 21:07:00Z");
}

TEST(DateTimeExtensionsTest, ReadingLosesTheFractionAndEmptyIsNow) {
    // With 999 ms, rounding would move to the next second; the expected text shows that the
    // fraction is cut.
    const engine::ManualWallClock clock(At("2024-03-30 21:00:00Z", milliseconds(999)));
    std::string field;
    DateTimeExtensions::SetDateTime(clock.UtcNow(), field);
    EXPECT_EQ(field, "2024-03-30 21:00:00Z");
    EXPECT_EQ(DateTimeExtensions::GetDateTime(field, clock), floor<seconds>(clock.UtcNow()));
    EXPECT_EQ(DateTimeExtensions::GetDateTime("", clock), floor<seconds>(clock.UtcNow()));
    EXPECT_EQ(DateTimeExtensions::GetDateTime(std::optional<std::string>(), clock),
              floor<seconds>(clock.UtcNow()));
    EXPECT_EQ(DateTimeExtensions::GetDateTime("1999-12-31 23:59:59Z", clock),
              *engine::ParseUniversalTime("1999-12-31 23:59:59Z"));

    testsupport::LogCapture log;
    // Text in another format reads as now, the same result as an empty field, but it is logged
    // with the text itself.
    EXPECT_EQ(DateTimeExtensions::GetDateTime("31/12/1999 23:59", clock), floor<seconds>(clock.UtcNow()));
    EXPECT_TRUE(log.Contains("31/12/1999 23:59"));
}

}  // namespace
