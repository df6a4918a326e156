#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationRecords.h"

namespace engine {

// A call a clip makes at a time of its timeline, to the handler registered under `function`.
struct AnimationEvent {
    float time = 0;
    std::string function;
    std::string text;
    float number = 0;
    int integer = 0;
};

// A named timeline with a length, a loop flag, timed events and simple effects. Clips are shared:
// an event added to a clip reaches every animator that plays it.
class AnimationClip {
public:
    AnimationClip(std::string name, float length, bool loop);
    // Events outside the clip's timeline are moved to its nearest end, with a warning.
    static std::shared_ptr<AnimationClip> FromRecord(const AnimationClipRecord& record);

    const std::string& Name() const { return name_; }
    float Length() const { return length_; }
    bool Loop() const { return loop_; }
    // In time order; events of equal time keep the order they were added in.
    const std::vector<AnimationEvent>& Events() const { return events_; }
    const std::vector<ClipEffectRecord>& Effects() const { return effects_; }

    void AddEvent(AnimationEvent e);
    void AddEvent(std::string function, float time) {
        AnimationEvent e;
        e.time = time;
        e.function = std::move(function);
        AddEvent(std::move(e));
    }
    void AddEffect(ClipEffectRecord effect);

private:
    std::string name_;
    float length_;
    bool loop_;
    std::vector<AnimationEvent> events_;
    std::vector<ClipEffectRecord> effects_;
};

}  // namespace engine
