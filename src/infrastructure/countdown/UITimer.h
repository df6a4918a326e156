#pragma once

#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"
#include "infrastructure/shared/TimeData.h"
#include "infrastructure/ticks/ReverseTimer.h"

namespace game {

// A countdown text bound to a ReverseTimer: redrawn on each of the timer's updates, "mm:ss" here
// and other units in the derived texts. It closes (Completed) when the timer completes and whenever
// it is switched off; switched on again it redraws and binds to the same timer. It can also show a
// fixed duration without a timer.
class UITimer : public engine::Component {
public:
    engine::Handle<engine::Text> TimerText;
    // Empty the text when there is no timer and when the countdown closes.
    bool Hide = true;
    // Put before the time, set by the owning panel.
    std::string ExtraText;
    engine::Event<> Started;
    engine::Event<> Completed;

    // None once the bound timer is gone.
    game::ReverseTimer* ReverseTimer() const { return _reverseTimer.Get(); }

    // With a timer: binds it (one subscription of each kind however often it is called), raises
    // Started and draws at once. With none: empties the text when hiding; a bound timer stays bound.
    virtual void Init(game::ReverseTimer* timer);
    // With a bound timer: unbinds its events, raises Completed and empties the text when hiding. The
    // timer stays referenced for the next switch-on.
    virtual void Close();
    // The bound timer's time left; empty without one.
    std::string GetTimeText() const;
    // A fixed duration: its days, hours and minutes, and 0 seconds.
    std::string GetTimeText(const TimeData& duration) const;
    // Shows a fixed duration; none changes nothing. A bound timer is left as it is.
    void OnUpdate(const std::optional<TimeData>& duration);

protected:
    struct TimeParts {
        int Days = 0;
        int Hours = 0;
        int Minutes = 0;
        int Seconds = 0;
    };

    // The text of a time in this class's units, ExtraText first.
    virtual std::string Format(const TimeParts& time) const;

    // C# custom digits: at least `digits` digits, the sign before them.
    static std::string Digits(int value, int digits);

    void OnEnable() override;
    void OnDisable() override;

private:
    void Bind(game::ReverseTimer& timer);
    void Redraw();
    void SetText(std::string text);

    engine::Handle<game::ReverseTimer> _reverseTimer;
    engine::Subscription _updated;
    engine::Subscription _completed;
};

}  // namespace game
