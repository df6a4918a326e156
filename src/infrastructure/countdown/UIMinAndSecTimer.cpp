/*
 * Shows a countdown in minutes and seconds and switches its text between two colours.
 */
#include "infrastructure/countdown/UIMinAndSecTimer.h"

namespace game {

void UIMinAndSecTimer::ChangeColor(bool isActive) {
    // The state is not remembered, so a call made while there is no text has no later effect.
    if (engine::Text* text = TimerText.Get())
        text->SetColor(isActive ? ActiveColor : DisableColor);
}

std::string UIMinAndSecTimer::Format(const TimeParts& time) const {
    // With letters the first unit is not padded: "4m 09s", not "04m 09s".
    if (UseLetters)
        return ExtraText + Digits(time.Minutes, 1) + "m " + Digits(time.Seconds, 2) + "s";
    return ExtraText + Digits(time.Minutes, 2) + ":" + Digits(time.Seconds, 2);
}

}  // namespace game
