/*
 * Checks the conversion between UTC seconds and the text form "YYYY-MM-DD hh:mm:ssZ" in both
 * directions. Parsing is strict and gives no value for malformed text, while ReadUniversalTime
 * falls back to the given clock. Manual clocks make that fallback an exact, known time.
 */
#include <gtest/gtest.h>

#include "engine/data/UniversalTime.h"
#include "support/LogCapture.h"

namespace {

using namespace std::chrono;
using engine::FormatUniversalTime;
using engine::ParseUniversalTime;
using engine::ReadUniversalTime;
using engine::UtcSeconds;

// Adds the time of day to midnight UTC of the date, so At(2025, 3, 4) alone is that midnight.
constexpr UtcSeconds At(int y, unsigned m, unsigned d, int h = 0, int mi = 0, int s = 0) {
    return sys_days(year(y) / month(m) / day(d)) + hours(h) + minutes(mi) + seconds(s);
}

TEST(UniversalTime, TextRoundTrips) {
    struct Row {
        UtcSeconds time;
        const char* text;
    };
    // Covers a leap day, a time before 1970, whose count is negative, and the first and last years
    // that four digits can hold.
    const Row rows[] = {{At(1970, 1, 1), "1970-01-01 00:00:00Z"},
                        {At(2024, 2, 29, 23, 59, 59), "2024-02-29 23:59:59Z"},
                        {At(2000, 12, 31, 12, 5, 9), "2000-12-31 12:05:09Z"},
                        {At(1, 1, 1), "0001-01-01 00:00:00Z"},
                        {At(9999, 12, 31, 23, 59, 59), "9999-12-31 23:59:59Z"},
                        {At(1969, 7, 20, 20, 17, 40), "1969-07-20 20:17:40Z"}};
    for (const Row& row : rows) {
        EXPECT_EQ(FormatUniversalTime(row.time), row.text);
        EXPECT_EQ(ParseUniversalTime(row.text), row.time) << row.text;
    }
}

TEST(UniversalTime, FarFutureDoesNotOverflow) {
    const UtcSeconds now = At(2025, 6, 1, 8, 30, 0);
    // 365000 days are 31,536,000,000 seconds, far more than 32 bits can hold.
    const UtcSeconds far = now + days(365000);  // about the year 3024
    const std::string text = FormatUniversalTime(far);
    EXPECT_EQ(text.substr(0, 2), "30");
    EXPECT_EQ(ParseUniversalTime(text), far);
    // Greater than the product minus one means at least the full number of seconds.
    EXPECT_GT((far - now).count(), int64_t{365000} * 86400 - 1);
}

TEST(UniversalTime, YearsWithoutAFourDigitFormAreClamped) {
    // 400 days after the end of 9999 lies in the year 10001, so the last writable second is used
    // instead.
    EXPECT_EQ(FormatUniversalTime(At(9999, 12, 31) + days(400)), "9999-12-31 23:59:59Z");
    EXPECT_EQ(FormatUniversalTime(UtcSeconds(seconds(std::numeric_limits<int64_t>::min() / 2))),
              "0001-01-01 00:00:00Z");
}

TEST(UniversalTime, EmptyTextReadsAsNowInWholeSeconds) {
    // The clock stands at 5:06:07.900, and the fraction must be cut off, not rounded up to :08.
    engine::ManualWallClock clock(engine::WallTime(At(2025, 3, 4, 5, 6, 7)) + milliseconds(900));
    testsupport::LogCapture log;
    EXPECT_EQ(ReadUniversalTime("", clock), At(2025, 3, 4, 5, 6, 7));
    // Empty text counts as a normal case, unlike malformed text, so nothing is logged.
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(ReadUniversalTime("2020-01-01 00:00:00Z", clock), At(2020, 1, 1));
}

TEST(UniversalTime, MalformedTextReadsAsNowAndIsLogged) {
    const engine::ManualWallClock clock(engine::WallTime(At(2025, 3, 4)));
    // Holds dates that do not exist, hours, minutes and seconds just past their range, deviations
    // from the exact layout such as a lower-case z or an outer space, and the year 0, which lies
    // below the first accepted year.
    const char* texts[] = {"2024-13-01 00:00:00Z", "2023-02-29 00:00:00Z",  "2024-04-31 00:00:00Z",
                           "2024-01-01 24:00:00Z", "2024-01-01 00:60:00Z",  "2024-01-01 00:00:60Z",
                           "2024-01-01T00:00:00Z", "2024-01-01 00:00:00",   "2024-01-01 00:00:00z",
                           "2024-1-01 00:00:00Z",  " 2024-01-01 00:00:00Z", "2024-01-01 00:00:00Z ",
                           "0000-01-01 00:00:00Z", "2024-01-01 00:00:0xZ",  "yesterday"};
    for (const char* text : texts) {
        EXPECT_FALSE(ParseUniversalTime(text).has_value()) << text;
        // Created anew for each text and after the direct parse, so the count below covers just
        // the one ReadUniversalTime call.
        testsupport::LogCapture log;
        EXPECT_EQ(ReadUniversalTime(text, clock, "GeneralData.LastDate"), At(2025, 3, 4)) << text;
        EXPECT_TRUE(log.Contains("GeneralData.LastDate")) << text;
        EXPECT_EQ(log.Count(engine::LogType::Warning), 1u) << text;
    }
}

}  // namespace
