#pragma once

#include "infrastructure/countdown/UIMinAndSecTimer.h"

namespace game {

// Hours and minutes: "3h 05m", or "03:05"; under an hour, minutes and seconds.
class HoursAndMinutesUITimer : public UIMinAndSecTimer {
protected:
    std::string Format(const TimeParts& time) const override;
};

}  // namespace game
