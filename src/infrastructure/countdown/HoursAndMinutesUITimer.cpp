/*
 * Shows a countdown in hours and minutes while at least one hour is left.
 */
#include "infrastructure/countdown/HoursAndMinutesUITimer.h"

namespace game {

std::string HoursAndMinutesUITimer::Format(const TimeParts& time) const {
    // 59 minutes and 30 seconds go to the base and read "59m 30s"; from one hour on the seconds
    // are dropped.
    if (time.Hours <= 0)
        return UIMinAndSecTimer::Format(time);
    if (UseLetters)
        return ExtraText + Digits(time.Hours, 1) + "h " + Digits(time.Minutes, 2) + "m";
    return ExtraText + Digits(time.Hours, 2) + ":" + Digits(time.Minutes, 2);
}

}  // namespace game
