/*
 * Turns UTC times into a fixed 20-character text and back, in whole seconds. Formatting clamps the
 * year to what four digits can show, while parsing is strict and returns nothing for a text that
 * departs from the form. ReadUniversalTime is the lenient entry: it falls back to the clock when
 * the text is empty or does not parse.
 */
#include "engine/data/UniversalTime.h"

#include <fmt/format.h>

#include "engine/core/Console.h"

namespace engine {

namespace {

using namespace std::chrono;

constexpr sys_days kFirstDay = sys_days(year(1) / January / 1);
constexpr sys_days kLastDay = sys_days(year(9999) / December / 31);

// Does no bounds check: the caller must make sure that at + count lies within the text.
bool Digits(std::string_view text, size_t at, size_t count, int& value) {
    value = 0;
    for (size_t i = at; i < at + count; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
    }
    return true;
}

}  // namespace

std::string FormatUniversalTime(UtcSeconds time) {
    const sys_days day = floor<days>(time);
    sys_seconds clamped = time;
    if (day < kFirstDay)
        clamped = kFirstDay;
    // The last moment kept is 9999-12-31 23:59:59, one second before the day after kLastDay.
    if (day > kLastDay)
        clamped = kLastDay + days(1) - seconds(1);
    // floor rounds down before 1970 too, so the time of day is never negative: one second before
    // the epoch gives 1969-12-31 23:59:59.
    const sys_days d = floor<days>(clamped);
    const year_month_day ymd(d);
    const hh_mm_ss<seconds> hms(clamped - d);
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}Z", static_cast<int>(ymd.year()),
                       static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                       hms.hours().count(), hms.minutes().count(), hms.seconds().count());
}

std::optional<UtcSeconds> ParseUniversalTime(std::string_view text) {
    // 0123456789012345678
    // yyyy-MM-dd HH:mm:ssZ
    if (text.size() != 20 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' ||
        text[16] != ':' || text[19] != 'Z') {
        return std::nullopt;
    }
    int y, mo, d, h, mi, s;
    if (!Digits(text, 0, 4, y) || !Digits(text, 5, 2, mo) || !Digits(text, 8, 2, d) ||
        !Digits(text, 11, 2, h) || !Digits(text, 14, 2, mi) || !Digits(text, 17, 2, s)) {
        return std::nullopt;
    }
    const year_month_day ymd(year(y), month(static_cast<unsigned>(mo)), day(static_cast<unsigned>(d)));
    // ok() turns down dates such as 30 February. Year 0000 and a leap second written as 60 are
    // refused as well.
    if (y < 1 || !ymd.ok() || h > 23 || mi > 59 || s > 59)
        return std::nullopt;
    return sys_days(ymd) + hours(h) + minutes(mi) + seconds(s);
}

UtcSeconds UtcNowSeconds(const IWallClock& clock) {
    return floor<seconds>(clock.UtcNow());
}

UtcSeconds ReadUniversalTime(std::string_view text, const IWallClock& clock, std::string_view what) {
    if (text.empty())
        return UtcNowSeconds(clock);
    if (auto parsed = ParseUniversalTime(text))
        return *parsed;
    // Only the first 40 characters go into the log, so a long text cannot flood it.
    const std::string_view shown = text.substr(0, 40);
    Console::LogWarning(
        fmt::format("Time {}\"{}{}\" is not in the form yyyy-MM-dd HH:mm:ssZ; reading it as now",
                    what.empty() ? std::string() : fmt::format("{} ", what), shown,
                    shown.size() < text.size() ? "..." : ""));
    return UtcNowSeconds(clock);
}

}  // namespace engine
