#pragma once

#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "infrastructure/enums/TransitionSide.h"
#include "infrastructure/windows/TransitionElementBase.h"

namespace game {

// A HUD element that slides between a screen edge and its resting place, the anchored position
// (0,0) of its rectangle. Sliding in it jumps to the edge at once and waits there through the delay;
// sliding out it leaves from wherever it stands. A new slide replaces the one still running (its
// callback is dropped), so a slide-in waiting out its delay cannot bring back an element that has
// slid out meanwhile. Game time, unless switched to unscaled time.
class HudTransitionElement : public TransitionElementBase {
public:
    engine::Ease Ease = engine::Ease::InOutFlash;
    TransitionSide Side = TransitionSide::UpToCenter;
    float Time = 1;

    // Not a UI rectangle: nothing moves and the callback never comes.
    void Transition(bool isInvert, float delay, std::function<void()> callback) override;
    void Open(std::function<void()> callback, float delay) { Transition(false, delay, std::move(callback)); }
    void Close(std::function<void()> callback, float delay) { Transition(true, delay, std::move(callback)); }
    // For elements that come and go while the game stands still; from the next slide on.
    void SetUnscaledTime(bool unscaled) { unscaled_ = unscaled; }

private:
    engine::Tween slide_;
    bool unscaled_ = false;
};

}  // namespace game
