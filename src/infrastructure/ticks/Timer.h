#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace game {

// A countdown on its own scene object, on unscaled time, so it runs while the game's time scale is
// 0. When the time has run out it raises Completed once and destroys its object. A stopped or
// completed timer drops its handlers first, so it never raises Destroyed; one whose object goes
// another way (its scene unloads) raises Destroyed and never Completed.
class Timer : public engine::Component {
public:
    engine::Event<> Completed;
    engine::Event<> Destroyed;

    float RemainingSeconds() const { return remaining_; }
    bool Paused() const { return paused_; }

    // The handlers given here replace every earlier one of the same event.
    void Set(float seconds, std::function<void()> completed, std::function<void()> destroyed);
    void Set(float seconds, std::function<void()> completed) { Set(seconds, std::move(completed), {}); }

    void Pause() { paused_ = true; }
    void Continue() { paused_ = false; }
    // With force, raises Completed first; then clears the timer and destroys its object.
    void Stop(bool force);

protected:
    void Update() override;
    void OnDestroy() override;

    // Hooks of derived timers: after Set stored the time, and when the timer is cleared.
    virtual void OnSet() {}
    virtual void OnCleared() {}

    bool Stopped() const { return stopped_; }

private:
    void Teardown();

    float remaining_ = 0;
    bool paused_ = false;
    bool stopped_ = false;
    engine::Subscription completedHandler_;
    engine::Subscription destroyedHandler_;
};

}  // namespace game
