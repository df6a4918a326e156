/*
 * Runs an effect's clock without drawing anything. Simulate adds up time through two stages,
 * emitting and then the tail in which the last particles live on, and Finish ends both. Stop cuts
 * emission short and leaves the tail to later Simulate calls. Simulate only advances a component
 * that is playing, and OnEnable registers it with the AnimationSystem.
 */
#include "engine/animation/ParticleSystem.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/runtime/Engine.h"

namespace engine {

void ParticleSystem::Play(bool withChildren) {
    if (withChildren) {
        for (ParticleSystem* p : GetGameObject().GetComponentsInChildren<ParticleSystem>(true)) {
            if (p != this)
                p->Play(false);
        }
    }
    // Only an emitting effect is left alone; one in its tail starts over from zero.
    if (playing_ && emitting_)
        return;
    playing_ = true;
    emitting_ = true;
    elapsed_ = 0;
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
    if (withChildren) {
        for (ParticleSystem* p : GetGameObject().GetComponentsInChildren<ParticleSystem>(true)) {
            if (p != this)
                p->Stop(false, clear);
        }
    }
    if (!playing_)
        return;
    if (emitting_) {
        emitting_ = false;
        emissionEnd_ = elapsed_;
    }
    // With no lifetime there is no tail to wait for, so it ends here and not at the next step.
    if (clear || startLifetime_ <= 0)
        Finish();
}

void ParticleSystem::Simulate(float dt) {
    if (!playing_ || dt <= 0)
        return;
    elapsed_ += dt;
    if (emitting_ && !loop_ && elapsed_ >= duration_) {
        emitting_ = false;
        // The tail counts from the nominal end, not from the step that crossed it: with duration 5
        // and lifetime 2, a step landing on 5.3 still ends at 7.
        emissionEnd_ = duration_;
    }
    if (!emitting_ && elapsed_ >= emissionEnd_ + startLifetime_)
        Finish();
}

void ParticleSystem::Finish() {
    playing_ = false;
    emitting_ = false;
    // A Stopped handler may destroy this component, so the handle is checked before any member is
    // read again.
    Handle<ParticleSystem> self(*this);
    stopped_.Raise(*this);
    if (!self)
        return;
    switch (stopAction_) {
        case ParticleStopAction::Disable:
            GetGameObject().SetActive(false);
            break;
        case ParticleStopAction::Destroy:
            GetGameObject().Destroy();
            break;
        case ParticleStopAction::None:
        case ParticleStopAction::Callback:
            break;
    }
}

void ParticleSystem::OnEnable() {
    AnimationSystem::Of(GetEngine()).Register(*this);
    // Only the first enabling can start it; enabling it again later does not replay it.
    if (!awoken_) {
        awoken_ = true;
        if (playOnAwake_)
            Play(false);
    }
}

void ParticleSystem::OnDisable() {
    if (auto* system = GetEngine().FindFacility<AnimationSystem>())
        system->Unregister(*this);
}

}  // namespace engine
