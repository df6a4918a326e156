#pragma once

#include <string>
#include <vector>

#include "engine/data/Enum.h"
#include "engine/data/JsonRecord.h"
#include "engine/data/MathCodecs.h"

// Animation controllers as data. A controller lists its parameters and layers; each layer lists
// its states. A state names its clip; a clip is either listed under "clips" or described by the
// state itself (length, loop, events, effects):
//
//   {"parameters": [{"name": "Move", "type": "Bool"}],
//    "layers": [{"name": "Base", "defaultState": "Idle", "states": [
//        {"name": "Idle", "clip": "Idle", "length": 1, "loop": true,
//         "transitions": [{"to": "Move", "conditions": [{"parameter": "Move", "mode": "If"}]}]},
//        {"name": "Attack", "clip": "Hit", "length": 0.8, "speed": 1.5,
//         "events": [{"time": 0.4, "function": "ApplyDamage"}]}]}]}

namespace engine {

#define ANVIL_CLIP_EFFECT_KIND(X) X(Show) X(Hide) X(Path)
ANVIL_ENUM(ClipEffectKind, ANVIL_CLIP_EFFECT_KIND)

#define ANVIL_ANIMATOR_PARAMETER_TYPE(X) X(Float) X(Int) X(Bool) X(Trigger)
ANVIL_ENUM(AnimatorParameterType, ANVIL_ANIMATOR_PARAMETER_TYPE)

#define ANVIL_ANIMATOR_CONDITION_MODE(X) X(If) X(IfNot) X(Greater) X(Less) X(Equals) X(NotEqual)
ANVIL_ENUM(AnimatorConditionMode, ANVIL_ANIMATOR_CONDITION_MODE)

struct AnimationEventRecord {
    float time = 0;
    std::string function;
    std::string text;
    float number = 0;
    int integer = 0;
    template <class V>
    void Visit(V& v) {
        v("time", time);
        v("function", function);
        v("text", text);
        v("number", number);
        v("integer", integer);
    }
};

struct PathKeyRecord {
    float time = 0;
    Vector3 position;
    template <class V>
    void Visit(V& v) {
        v("time", time);
        v("position", position);
    }
};

// Show or hide a child at a time of the clip, or move it along a path of keys by the clip's time.
struct ClipEffectRecord {
    ClipEffectKind kind = ClipEffectKind::Show;
    std::string child;  // path below the animator's object, "Hand/Sword"
    float time = 0;
    std::vector<PathKeyRecord> path;
    template <class V>
    void Visit(V& v) {
        v("kind", kind);
        v("child", child);
        v("time", time);
        v("path", path);
    }
};

struct AnimationClipRecord {
    std::string name;
    float length = 1;
    bool loop = false;
    std::vector<AnimationEventRecord> events;
    std::vector<ClipEffectRecord> effects;
    template <class V>
    void Visit(V& v) {
        v("name", name);
        v("length", length);
        v("loop", loop);
        v("events", events);
        v("effects", effects);
    }
};

struct AnimatorConditionRecord {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;
    template <class V>
    void Visit(V& v) {
        v("parameter", parameter);
        v("mode", mode);
        v("threshold", threshold);
    }
};

// Taken when every condition holds and, with an exit time, once the state's normalised time has
// reached it. Triggers it reads are used up.
struct AnimatorTransitionRecord {
    std::string to;
    std::vector<AnimatorConditionRecord> conditions;
    bool hasExitTime = false;
    float exitTime = 1;
    template <class V>
    void Visit(V& v) {
        v("to", to);
        v("conditions", conditions);
        v("hasExitTime", hasExitTime);
        v("exitTime", exitTime);
    }
};

struct AnimatorStateRecord {
    std::string name;
    std::string clip;  // defaults to the state's name
    float speed = 1;
    // The clip, when "clips" does not list it.
    float length = 1;
    bool loop = false;
    std::vector<AnimationEventRecord> events;
    std::vector<ClipEffectRecord> effects;
    std::vector<AnimatorTransitionRecord> transitions;
    template <class V>
    void Visit(V& v) {
        v("name", name);
        v("clip", clip);
        v("speed", speed);
        v("length", length);
        v("loop", loop);
        v("events", events);
        v("effects", effects);
        v("transitions", transitions);
    }
};

struct AnimatorLayerRecord {
    std::string name;
    std::string defaultState;  // the first state when empty
    std::vector<AnimatorStateRecord> states;
    std::vector<AnimatorTransitionRecord> anyState;  // from whichever state is current
    template <class V>
    void Visit(V& v) {
        v("name", name);
        v("defaultState", defaultState);
        v("states", states);
        v("anyState", anyState);
    }
};

struct AnimatorParameterRecord {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    float value = 0;  // the default; bools and triggers are set when not 0
    template <class V>
    void Visit(V& v) {
        v("name", name);
        v("type", type);
        v("value", value);
    }
};

struct AnimatorControllerRecord {
    std::string name;
    std::vector<AnimatorParameterRecord> parameters;
    std::vector<AnimationClipRecord> clips;
    std::vector<AnimatorLayerRecord> layers;
    template <class V>
    void Visit(V& v) {
        v("name", name);
        v("parameters", parameters);
        v("clips", clips);
        v("layers", layers);
    }
};

}  // namespace engine
