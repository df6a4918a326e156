#pragma once

#include <functional>

#include "infrastructure/ticks/Timer.h"

namespace game {

// A countdown that also gives the time left in days, hours (0..23), minutes and seconds (0..59),
// computed when it is set and every frame it runs, and raises Updated when the whole second
// changes (every frame with UpdateEveryTime). While paused nothing is recomputed.
class ReverseTimer : public Timer {
public:
    engine::Event<> Updated;
    bool UpdateEveryTime = false;

    int Days() const { return days_; }
    int Hours() const { return hours_; }
    int Minutes() const { return minutes_; }
    int Seconds() const { return seconds_; }

    using Timer::Set;
    void Set(float seconds, std::function<void()> completed, std::function<void()> destroyed,
             std::function<void()> updated);

protected:
    void Update() override;
    void OnSet() override;
    void OnCleared() override;

private:
    void ComputeParts();

    int days_ = 0, hours_ = 0, minutes_ = 0, seconds_ = 0;
    int lastSecond_ = 0;
    engine::Subscription updatedHandler_;
};

}  // namespace game
