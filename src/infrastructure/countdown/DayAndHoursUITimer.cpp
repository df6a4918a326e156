/*
 * Shows a countdown in days and hours while at least one day is left.
 */
#include "infrastructure/countdown/DayAndHoursUITimer.h"

namespace game {

std::string DayAndHoursUITimer::Format(const TimeParts& time) const {
    if (time.Days <= 0)
        return HoursAndMinutesUITimer::Format(time);
    // Minutes are dropped: 1 day, 2 hours and 59 minutes give "1d 02h", or "01:02" without
    // letters.
    if (UseLetters)
        return ExtraText + Digits(time.Days, 1) + "d " + Digits(time.Hours, 2) + "h";
    return ExtraText + Digits(time.Days, 2) + ":" + Digits(time.Hours, 2);
}

}  // namespace game
