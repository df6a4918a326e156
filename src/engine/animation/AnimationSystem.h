/*
 * Keeps the lists that the per-frame callback walks; an animator joins its list when enabled and
 * leaves it when disabled.
 */
#pragma once

#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Event.h"
#include "engine/world/ComponentList.h"

namespace engine {

class Engine;

// Advances the enabled animators and particle systems of one engine in FramePhase::Animation.
class AnimationSystem {
public:
    explicit AnimationSystem(Engine& engine);
    static AnimationSystem& Of(Engine& engine);

    void Register(Animator& a) {
        // A second registration is ignored, so a component is not advanced twice in one frame.
        if (!animators_.Contains(a))
            animators_.Add(a);
    }
    void Unregister(Animator& a) { animators_.Remove(a); }
    void Register(ParticleSystem& p) {
        if (!particles_.Contains(p))
            particles_.Add(p);
    }
    void Unregister(ParticleSystem& p) { particles_.Remove(p); }

private:
    Engine& engine_;
    ComponentList<Animator> animators_;
    ComponentList<ParticleSystem> particles_;
    // Declared after the lists, so it is destroyed before them; its callback reads both.
    Subscription advance_;
};

}  // namespace engine
