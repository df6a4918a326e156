#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/runtime/Engine.h"

namespace asynctest {

constexpr double kFrameSeconds = 1.0 / 60;

// Counts live copies, to see that a coroutine frame and what it captured are freed.
struct Tracked {
    explicit Tracked(int* live) : live_(live) { ++*live_; }
    Tracked(const Tracked& other) : live_(other.live_) { ++*live_; }
    Tracked& operator=(const Tracked&) = delete;
    ~Tracked() { --*live_; }
    int* live_;
};

// Names the frame step that is running, from markers placed after the engine's own handlers.
class StageMarker {
public:
    explicit StageMarker(engine::Engine& e) {
        using engine::FramePhase;
        subs_ += e.OnPhase(FramePhase::Tick, [this] { stage_ = "step6"; });
        subs_ += e.OnPhase(FramePhase::Tweens, [this] { stage_ = "step7"; });
        subs_ += e.OnPhase(FramePhase::Layout, [this] { stage_ = "step11"; });
        subs_ += e.OnPhase(FramePhase::EndOfFrame, [this] { stage_ = "step12"; });
        subs_ += e.OnPhase(FramePhase::SceneActivation, [this] { stage_ = "between frames"; });
    }
    const std::string& Stage() const { return stage_; }

private:
    std::string stage_ = "between frames";
    engine::SubscriptionBag subs_;
};

}  // namespace asynctest
