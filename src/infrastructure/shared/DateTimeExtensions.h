#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/WallClock.h"
#include "engine/data/UniversalTime.h"
#include "infrastructure/shared/TimeData.h"

namespace game {

// Points in time as the save records keep them: "yyyy-MM-dd HH:mm:ssZ" in UTC, whole seconds.
// The end-time setters leave a field that already holds a time as it is; a caller that wants a new
// end time empties the field first.
class DateTimeExtensions {
public:
    static void SetDateTime(engine::WallTime time, std::string& field);
    static void SetDateTime(engine::WallTime time, std::optional<std::string>& field);
    // The same, unless the field holds a later moment: a clock set back never moves it backwards.
    // An empty or unreadable field takes the time.
    static void SetLaterDateTime(engine::WallTime time, std::string& field);

    // An empty text (or none) is now; so is a malformed one, which is logged.
    static engine::UtcSeconds GetDateTime(std::string_view text, const engine::IWallClock& clock);
    static engine::UtcSeconds GetDateTime(const std::string& text, const engine::IWallClock& clock) {
        return GetDateTime(std::string_view(text), clock);
    }
    static engine::UtcSeconds GetDateTime(const char* text, const engine::IWallClock& clock) {
        return GetDateTime(std::string_view(text), clock);
    }
    static engine::UtcSeconds GetDateTime(const std::optional<std::string>& text,
                                          const engine::IWallClock& clock);

    static void SetEndTime(std::string& field, int days, int hours, int minutes,
                           const engine::IWallClock& clock);
    static void SetEndTime(std::string& field, const TimeData& duration, float factor,
                           const engine::IWallClock& clock);
    static void SetEndTime(std::string& field, float seconds, const engine::IWallClock& clock);
    static void SetEndTime(std::optional<std::string>& field, const TimeData& duration, float factor,
                           const engine::IWallClock& clock);
    // The next local midnight, in UTC.
    static void SetEndTimeTomorrow(std::string& field, const engine::IWallClock& clock);

    // Whole seconds from now to the saved time (an empty text is now); negative once it passed.
    static int64_t SecondsLeft(const std::string& text, const engine::IWallClock& clock);
    static int64_t SecondsLeft(const std::optional<std::string>& text, const engine::IWallClock& clock);

    // Now plus the span, rounded to milliseconds.
    static engine::WallTime After(const engine::IWallClock& clock, double seconds);
    static engine::WallTime NextLocalMidnight(const engine::IWallClock& clock);
};

}  // namespace game
