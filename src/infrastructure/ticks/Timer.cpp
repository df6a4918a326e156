/*
 * Counts a time down and ends in one of three ways: it runs out in Update, Stop ends it, or its
 * object is destroyed first. The first two set stopped_ and pass through Teardown, so a later
 * OnDestroy raises nothing.
 */
#include "infrastructure/ticks/Timer.h"

#include "engine/runtime/Engine.h"

namespace game {

void Timer::Set(float seconds, std::function<void()> completed, std::function<void()> destroyed) {
    remaining_ = seconds;
    Completed.Clear();
    Destroyed.Clear();
    completedHandler_ = completed ? Completed.Subscribe(std::move(completed)) : engine::Subscription();
    destroyedHandler_ = destroyed ? Destroyed.Subscribe(std::move(destroyed)) : engine::Subscription();
    // Comes last, so the hook of a derived timer finds the new time already stored.
    OnSet();
}

void Timer::Stop(bool force) {
    if (stopped_)
        return;
    stopped_ = true;
    if (force)
        Completed.Raise();
    Teardown();
}

void Timer::Update() {
    if (paused_ || stopped_)
        return;
    // A step past the end counts as finished: 0.01 left and a frame of 0.016 give -0.006, which
    // Teardown sets to 0.
    remaining_ -= GetEngine().GetTime().UnscaledDeltaTime();
    if (remaining_ > 0)
        return;
    // Marked first, so a handler that stops the timer does not raise Completed again.
    stopped_ = true;
    Completed.Raise();
    Teardown();
}

void Timer::OnDestroy() {
    if (!stopped_)
        Destroyed.Raise();
}

void Timer::Teardown() {
    paused_ = false;
    remaining_ = 0;
    Completed.Clear();
    Destroyed.Clear();
    completedHandler_.Reset();
    destroyedHandler_.Reset();
    OnCleared();
    GetGameObject().Destroy();
}

}  // namespace game
