/*
 * Swaps clips in an animator's controller, adds timed events to clips and reads the length of a
 * layer's current state. The functions keep no state of their own; what they change lives in the
 * animator's controller and its clips.
 */
#include "infrastructure/audio/AnimatorExtensions.h"

#include "engine/animation/Animator.h"
#include "engine/core/Console.h"

namespace game {

void AnimatorExtensions::SetClip(engine::Animator& animator, std::shared_ptr<engine::AnimationClip> clip,
                                 std::string_view name) {
    if (!clip) {
        engine::Console::LogError("Клип для " + std::string(name) + " равен null!");
        return;
    }
    // A controller that is already an override is reused, so repeated calls collect their clips in
    // one override instead of stacking a new one over the last.
    if (auto current = std::dynamic_pointer_cast<engine::AnimatorOverrideController>(animator.Controller())) {
        current->SetClip(name, std::move(clip));
        return;
    }
    auto replacement = std::make_shared<engine::AnimatorOverrideController>(animator.Controller());
    animator.SetController(replacement);
    replacement->SetClip(name, std::move(clip));
}

float AnimatorExtensions::GetClipDuration(const engine::Animator& animator, int layerIndex) {
    return animator.CurrentStateLength(layerIndex);
}

void AnimatorExtensions::AddEvent(engine::AnimationClip& clip, std::string functionName, float time) {
    clip.AddEvent(std::move(functionName), time);
}

void AnimatorExtensions::AddEvent(engine::Animator& animator, std::string_view clipName,
                                  std::string functionName, float time) {
    // No controller or no clip of that name ends the call silently, with no event added.
    if (!animator.Controller())
        return;
    std::shared_ptr<engine::AnimationClip> clip = animator.Controller()->FindClip(clipName);
    if (!clip)
        return;
    engine::Console::Log(clip->Name());
    AddEvent(*clip, std::move(functionName), time);
}

}  // namespace game
