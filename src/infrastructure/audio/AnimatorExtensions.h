#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/AnimationClip.h"

namespace engine {
class Animator;
}

namespace game {

// Small operations on the units' animators.
class AnimatorExtensions {
public:
    // Puts the clip in place of the controller's clip of that name, through an override controller
    // made over the current one unless one is already in use. A missing clip is logged and changes
    // nothing.
    static void SetClip(engine::Animator& animator, std::shared_ptr<engine::AnimationClip> clip,
                        std::string_view name);
    // Seconds of the state the layer is in now.
    static float GetClipDuration(const engine::Animator& animator, int layerIndex);
    static void AddEvent(engine::AnimationClip& clip, std::string functionName, float time);
    // On the controller's first clip of that name, when it has one; the clip's name is logged.
    static void AddEvent(engine::Animator& animator, std::string_view clipName, std::string functionName,
                         float time);
};

}  // namespace game
