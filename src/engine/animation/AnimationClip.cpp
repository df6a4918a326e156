/*
 * Builds clips from records and keeps their events sorted and within the clip's length, so readers
 * can walk `Events()` in time order. The constructor settles the length first, as each added event
 * is checked against it.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Console.h"

namespace engine {

AnimationClip::AnimationClip(std::string name, float length, bool loop)
    : name_(std::move(name)), length_(std::isfinite(length) && length > 0 ? length : 0), loop_(loop) {}

std::shared_ptr<AnimationClip> AnimationClip::FromRecord(const AnimationClipRecord& record) {
    if (!std::isfinite(record.length) || record.length < 0) {
        Console::LogWarning("Animation clip '" + record.name + "' has no valid length; it is taken as 0");
    }
    auto clip = std::make_shared<AnimationClip>(record.name, record.length, record.loop);
    for (const auto& e : record.events)
        clip->AddEvent({e.time, e.function, e.text, e.number, e.integer});
    for (const auto& fx : record.effects)
        clip->AddEffect(fx);
    return clip;
}

void AnimationClip::AddEvent(AnimationEvent e) {
    // In a clip of length 2, an event at 3 moves to 2, and one at -1 or NaN moves to 0. NaN must
    // not get through, as it would break the ordering that the search below needs.
    if (!std::isfinite(e.time) || e.time < 0 || e.time > length_) {
        Console::LogWarning("Animation clip '" + name_ + "': the event '" + e.function +
                            "' lies outside the clip and is moved to its nearest end");
        e.time = std::isfinite(e.time) && e.time > 0 ? length_ : 0;
    }
    // `upper_bound` lands behind events of equal time, which keeps them in the order they were
    // added.
    auto at = std::upper_bound(events_.begin(), events_.end(), e.time,
                               [](float t, const AnimationEvent& x) { return t < x.time; });
    events_.insert(at, std::move(e));
}

void AnimationClip::AddEffect(ClipEffectRecord effect) {
    std::sort(effect.path.begin(), effect.path.end(),
              [](const PathKeyRecord& a, const PathKeyRecord& b) { return a.time < b.time; });
    effects_.push_back(std::move(effect));
}

}  // namespace engine
