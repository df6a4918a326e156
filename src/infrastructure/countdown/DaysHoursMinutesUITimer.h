#pragma once

#include "infrastructure/countdown/HoursAndMinutesUITimer.h"

namespace game {

// Days, hours and minutes, the days also when there are none: "0d 02h 30m", or "00:02:30".
class DaysHoursMinutesUITimer : public HoursAndMinutesUITimer {
protected:
    std::string Format(const TimeParts& time) const override;
};

}  // namespace game
