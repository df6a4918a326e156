#pragma once

#include "infrastructure/countdown/HoursAndMinutesUITimer.h"

namespace game {

// Days and hours: "1d 03h", or "01:03"; under a day, the hours-and-minutes text.
class DayAndHoursUITimer : public HoursAndMinutesUITimer {
protected:
    std::string Format(const TimeParts& time) const override;
};

}  // namespace game
