/*
 * Converts between clock times and the text form kept in save fields, and computes end times from
 * durations. The class holds no state: the current time comes from the clock passed in. Durations
 * run through After, which limits and rounds them, and then through Format, which cuts them to
 * whole seconds. The end-time setters test the field first, so calling them repeatedly does not
 * push a running end time further away.
 */
#include "infrastructure/shared/DateTimeExtensions.h"

#include <cmath>

namespace game {

namespace {

using namespace std::chrono;

// floor goes towards the past even before 1970, where a plain duration cast would round towards
// zero and give a later second.
std::string Format(engine::WallTime time) {
    return engine::FormatUniversalTime(floor<seconds>(time));
}

}  // namespace

void DateTimeExtensions::SetDateTime(engine::WallTime time, std::string& field) {
    field = Format(time);
}

void DateTimeExtensions::SetDateTime(engine::WallTime time, std::optional<std::string>& field) {
    field = Format(time);
}

void DateTimeExtensions::SetLaterDateTime(engine::WallTime time, std::string& field) {
    const std::optional<engine::UtcSeconds> stored = engine::ParseUniversalTime(field);
    // Compared in whole seconds, as the text holds nothing finer: a stored 12:00:05 stays against
    // 12:00:04.900, while 12:00:05.300 floors to the same second and writes an equal time.
    if (stored && *stored > floor<seconds>(time))
        return;
    field = Format(time);
}

engine::UtcSeconds DateTimeExtensions::GetDateTime(std::string_view text, const engine::IWallClock& clock) {
    return engine::ReadUniversalTime(text, clock);
}

engine::UtcSeconds DateTimeExtensions::GetDateTime(const std::optional<std::string>& text,
                                                   const engine::IWallClock& clock) {
    return engine::ReadUniversalTime(text ? std::string_view(*text) : std::string_view(), clock);
}

engine::WallTime DateTimeExtensions::After(const engine::IWallClock& clock, double seconds) {
    // Beyond about 3000 years either way; the written form clamps to the years 1..9999 anyway.
    constexpr double kLimit = 1e11;
    // The negated test also catches NaN, for which a comparison is false, and turns it into
    // -kLimit before llround would see it.
    if (!(seconds > -kLimit))
        seconds = -kLimit;
    if (seconds > kLimit)
        seconds = kLimit;
    return clock.UtcNow() + milliseconds(static_cast<int64_t>(std::llround(seconds * 1000.0)));
}

int64_t DateTimeExtensions::SecondsLeft(const std::string& text, const engine::IWallClock& clock) {
    return (GetDateTime(text, clock) - engine::UtcNowSeconds(clock)).count();
}

int64_t DateTimeExtensions::SecondsLeft(const std::optional<std::string>& text, const engine::IWallClock& clock) {
    return (GetDateTime(text, clock) - engine::UtcNowSeconds(clock)).count();
}

engine::WallTime DateTimeExtensions::NextLocalMidnight(const engine::IWallClock& clock) {
    const engine::WallTime now = clock.UtcNow();
    const auto localNow = now + seconds(clock.LocalOffsetSeconds(now));
    // With an offset of +2 h, 22:30 UTC on the 1st is 00:30 local on the 2nd, so this is 00:00 on
    // the 3rd. Exactly at midnight it is a full day ahead, never now.
    const engine::WallTime localMidnight = floor<days>(localNow) + days(1);
    // The offset at midnight may differ from the one now (a daylight-saving change in between).
    engine::WallTime utc = localMidnight - seconds(clock.LocalOffsetSeconds(now));
    // Each pass takes the offset at the last estimate and starts again from local midnight: if it
    // drops from +2 h to +1 h, the estimate moves from 22:00 to 23:00 UTC.
    for (int i = 0; i < 2; ++i)
        utc = localMidnight - seconds(clock.LocalOffsetSeconds(utc));
    return utc;
}

void DateTimeExtensions::SetEndTime(std::string& field, int days, int hours, int minutes,
                                    const engine::IWallClock& clock) {
    if (!field.empty())
        return;
    // Multiplied as doubles, because 30000 days are 2592000000 seconds, more than a 32-bit int
    // holds.
    const double span = static_cast<double>(days) * 86400.0 + static_cast<double>(hours) * 3600.0 +
                        static_cast<double>(minutes) * 60.0;
    field = Format(After(clock, span));
}

void DateTimeExtensions::SetEndTime(std::string& field, const TimeData& duration, float factor,
                                    const engine::IWallClock& clock) {
    if (!field.empty())
        return;
    // The factor scales the whole span: 1 day and 30 minutes at 0.5 give 88200 * 0.5 = 44100
    // seconds.
    const double span =
        (static_cast<double>(duration.Days) * 86400.0 + static_cast<double>(duration.Hours) * 3600.0 +
         static_cast<double>(duration.Minutes) * 60.0) *
        static_cast<double>(factor);
    field = Format(After(clock, span));
}

void DateTimeExtensions::SetEndTime(std::optional<std::string>& field, const TimeData& duration, float factor,
                                    const engine::IWallClock& clock) {
    // A missing value counts as empty and gets the end time, while a held time comes back
    // unchanged. The optional holds a value afterwards either way.
    std::string text = field.value_or(std::string());
    SetEndTime(text, duration, factor, clock);
    field = std::move(text);
}

void DateTimeExtensions::SetEndTime(std::string& field, float seconds, const engine::IWallClock& clock) {
    if (!field.empty())
        return;
    field = Format(After(clock, static_cast<double>(seconds)));
}

void DateTimeExtensions::SetEndTimeTomorrow(std::string& field, const engine::IWallClock& clock) {
    if (!field.empty())
        return;
    field = Format(NextLocalMidnight(clock));
}

}  // namespace game
