/*
 * Steps the registered animators first and the particle systems after them, once per animation
 * phase, handing each the scaled or unscaled frame delta according to its own UnscaledTime
 * setting.
 */
#include "engine/animation/AnimationSystem.h"

#include "engine/runtime/Engine.h"

namespace engine {

AnimationSystem::AnimationSystem(Engine& engine) : engine_(engine) {
    advance_ = engine.OnPhase(FramePhase::Animation, [this] {
        const float scaled = engine_.GetTime().DeltaTime();
        const float unscaled = engine_.GetTime().UnscaledDeltaTime();
        animators_.ForEach([&](Animator& a) { a.Advance(a.UnscaledTime() ? unscaled : scaled); });
        particles_.ForEach([&](ParticleSystem& p) { p.Simulate(p.UnscaledTime() ? unscaled : scaled); });
    });
}

AnimationSystem& AnimationSystem::Of(Engine& engine) {
    return engine.Facility<AnimationSystem>();
}

}  // namespace engine
