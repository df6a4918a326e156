/*
 * Keeps a text in step with a ReverseTimer: one subscription redraws on its updates, the other
 * closes on its completion. Drawing passes the time left through the virtual Format, where a
 * derived class picks its units.
 */
#include "infrastructure/countdown/UITimer.h"

#include <cstdlib>

namespace game {

void UITimer::Init(game::ReverseTimer* timer) {
    if (!timer) {
        if (Hide)
            SetText("");
        return;
    }
    _reverseTimer = engine::Handle<game::ReverseTimer>(timer);
    Started.Raise();
    Bind(*timer);
    Redraw();
}

void UITimer::Close() {
    if (!_reverseTimer)
        return;
    _updated.Reset();
    _completed.Reset();
    // The timer's handle is kept, so a later Close raises Completed again while the timer exists.
    Completed.Raise();
    if (Hide)
        SetText("");
}

std::string UITimer::GetTimeText() const {
    const game::ReverseTimer* timer = _reverseTimer.Get();
    if (!timer)
        return "";
    // The values fill TimeParts by position, so they must keep its order of fields.
    return Format({timer->Days(), timer->Hours(), timer->Minutes(), timer->Seconds()});
}

std::string UITimer::GetTimeText(const TimeData& duration) const {
    return Format({duration.Days, duration.Hours, duration.Minutes, 0});
}

void UITimer::OnUpdate(const std::optional<TimeData>& duration) {
    if (duration)
        SetText(GetTimeText(*duration));
}

std::string UITimer::Format(const TimeParts& time) const {
    return ExtraText + Digits(time.Minutes, 2) + ":" + Digits(time.Seconds, 2);
}

std::string UITimer::Digits(int value, int digits) {
    // Widened first, because the absolute value of the smallest int does not fit in an int.
    std::string text = std::to_string(std::abs(static_cast<long long>(value)));
    // Pads but never cuts: 5 in two digits gives "05", 123 stays "123", and -5 gives "-05" because
    // the sign is not counted.
    if (text.size() < static_cast<size_t>(digits))
        text.insert(0, static_cast<size_t>(digits) - text.size(), '0');
    return value < 0 ? "-" + text : text;
}

void UITimer::OnEnable() {
    game::ReverseTimer* timer = _reverseTimer.Get();
    if (!timer)
        return;
    // Closing may have emptied the text, so it is drawn now instead of at the next update. Started
    // is not raised again.
    Redraw();
    Bind(*timer);
}

void UITimer::OnDisable() {
    Close();
}

void UITimer::Bind(game::ReverseTimer& timer) {
    // Replacing the old subscriptions drops them first, so a second bind never doubles them.
    _updated = timer.Updated.Subscribe([this] { Redraw(); });
    _completed = timer.Completed.Subscribe([this] { Close(); });
}

void UITimer::Redraw() {
    // Without this check a missing timer would overwrite a fixed duration with an empty text.
    if (_reverseTimer)
        SetText(GetTimeText());
}

void UITimer::SetText(std::string text) {
    if (engine::Text* t = TimerText.Get())
        t->SetText(std::move(text));
}

}  // namespace game
