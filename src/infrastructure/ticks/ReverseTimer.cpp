/*
 * Builds on Timer through its hooks: the parts are computed as soon as a time is set, again after
 * the base has counted down, and the Updated handlers go when the timer is cleared.
 */
#include "infrastructure/ticks/ReverseTimer.h"

#include <cmath>

namespace game {

void ReverseTimer::Set(float seconds, std::function<void()> completed, std::function<void()> destroyed,
                       std::function<void()> updated) {
    Updated.Clear();
    updatedHandler_ = updated ? Updated.Subscribe(std::move(updated)) : engine::Subscription();
    Timer::Set(seconds, std::move(completed), std::move(destroyed));
}

void ReverseTimer::OnSet() {
    // A text bound right after Set shows the right time in its first frame.
    ComputeParts();
    // Starting from the present second keeps the first frame from raising Updated unless the
    // second has changed by then.
    lastSecond_ = seconds_;
}

void ReverseTimer::OnCleared() {
    Updated.Clear();
    updatedHandler_.Reset();
}

void ReverseTimer::Update() {
    if (Paused() || Stopped())
        return;
    // The base may finish here and set the time to 0, in which case the parts below all become 0.
    Timer::Update();
    ComputeParts();
    if (seconds_ != lastSecond_) {
        lastSecond_ = seconds_;
        Updated.Raise();
    } else if (UpdateEveryTime) {
        Updated.Raise();
    }
}

void ReverseTimer::ComputeParts() {
    // For example 93784.5 seconds give 4 seconds, 1563 % 60 = 3 minutes, 26 % 24 = 2 hours and 1
    // day.
    const double r = RemainingSeconds();
    seconds_ = static_cast<int>(std::floor(std::fmod(r, 60.0)));
    minutes_ = static_cast<int>(std::fmod(std::floor(r / 60.0), 60.0));
    hours_ = static_cast<int>(std::fmod(std::floor(r / 3600.0), 24.0));
    days_ = static_cast<int>(std::floor(r / 86400.0));
}

}  // namespace game
