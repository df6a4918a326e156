/*
 * Shows a countdown in three fixed units, with no switch to smaller ones near the end.
 */
#include "infrastructure/countdown/DaysHoursMinutesUITimer.h"

namespace game {

std::string DaysHoursMinutesUITimer::Format(const TimeParts& time) const {
    // Seconds are dropped, so the last 45 seconds read "0d 00h 00m", or "00:00:00" without
    // letters.
    if (UseLetters) {
        return ExtraText + Digits(time.Days, 1) + "d " + Digits(time.Hours, 2) + "h " +
               Digits(time.Minutes, 2) + "m";
    }
    return ExtraText + Digits(time.Days, 2) + ":" + Digits(time.Hours, 2) + ":" + Digits(time.Minutes, 2);
}

}  // namespace game
