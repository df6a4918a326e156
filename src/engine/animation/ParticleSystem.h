#pragma once

#include "engine/core/Event.h"
#include "engine/data/Enum.h"
#include "engine/scene/Component.h"

namespace engine {

#define ANVIL_PARTICLE_STOP_ACTION(X) X(None) X(Disable) X(Destroy) X(Callback)
ANVIL_ENUM(ParticleStopAction, ANVIL_PARTICLE_STOP_ACTION)

// An effect's timing, headless: it emits for `duration` seconds (forever when looping), and its
// last particles live `startLifetime` seconds longer; then it stops, raises Stopped and takes its
// stop action (Disable: the object goes inactive; Destroy: the object is destroyed). Play on
// awake starts it when it is first enabled. Runs on scaled time unless told otherwise.
class ParticleSystem : public Component {
public:
    float Duration() const { return duration_; }
    void SetDuration(float seconds) { duration_ = seconds < 0 ? 0 : seconds; }
    float StartLifetime() const { return startLifetime_; }
    void SetStartLifetime(float seconds) { startLifetime_ = seconds < 0 ? 0 : seconds; }
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    bool PlayOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }
    ParticleStopAction StopAction() const { return stopAction_; }
    void SetStopAction(ParticleStopAction action) { stopAction_ = action; }
    bool UnscaledTime() const { return unscaledTime_; }
    void SetUnscaledTime(bool unscaled) { unscaledTime_ = unscaled; }

    // From the start unless it is playing already. With children, every system below plays too.
    void Play(bool withChildren = true);
    // Stops emitting; with clear, the particles go too and it stops at once.
    void Stop(bool withChildren = true, bool clear = false);
    bool IsPlaying() const { return playing_; }
    bool IsEmitting() const { return playing_ && emitting_; }
    // Seconds since it started playing.
    float Time() const { return elapsed_; }

    Event<ParticleSystem&>& Stopped() { return stopped_; }

    // One step of dt seconds; the animation phase calls it.
    void Simulate(float dt);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Finish();

    float duration_ = 5;
    float startLifetime_ = 0;
    bool loop_ = false;
    bool playOnAwake_ = true;
    bool unscaledTime_ = false;
    ParticleStopAction stopAction_ = ParticleStopAction::None;
    bool playing_ = false;
    bool emitting_ = false;
    bool awoken_ = false;
    float elapsed_ = 0;
    float emissionEnd_ = 0;
    Event<ParticleSystem&> stopped_;
};

}  // namespace engine
