#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationRecords.h"

namespace engine {

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    float value = 0;
};

struct AnimatorCondition {
    int parameter = -1;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;
};

struct AnimatorTransition {
    int to = -1;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<AnimationClip> clip;
    float speed = 1;
    std::vector<AnimatorTransition> transitions;
};

struct AnimatorLayer {
    std::string name;
    int defaultState = -1;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> anyState;

    int FindState(std::string_view stateName) const;
};

class AnimatorController;

// What an animator plays: a controller, or an override of one that swaps some of its clips.
class RuntimeAnimatorController {
public:
    virtual ~RuntimeAnimatorController() = default;

    virtual const AnimatorController& Definition() const = 0;
    // The clip the state plays through this controller.
    virtual std::shared_ptr<AnimationClip> ClipOf(const AnimatorState& state) const = 0;

    // The clips it plays, each once, in state order.
    std::vector<std::shared_ptr<AnimationClip>> AnimationClips() const;
    // The first of them with the name, or none.
    std::shared_ptr<AnimationClip> FindClip(std::string_view name) const;
    // Changes whenever what it plays changes; animators read it to refresh their clips.
    uint64_t Version() const { return version_; }

protected:
    void Touch() { ++version_; }

private:
    uint64_t version_ = 0;
};

// Layers of states and the parameters their transitions read, built from data.
class AnimatorController : public RuntimeAnimatorController {
public:
    // Problems (an unknown state or parameter, a duplicate name) are logged and the faulty part left
    // out; a controller always comes back.
    static std::shared_ptr<AnimatorController> FromRecord(const AnimatorControllerRecord& record);

    const AnimatorController& Definition() const override { return *this; }
    std::shared_ptr<AnimationClip> ClipOf(const AnimatorState& state) const override { return state.clip; }

    const std::string& Name() const { return name_; }
    const std::vector<AnimatorLayer>& Layers() const { return layers_; }
    const std::vector<AnimatorParameter>& Parameters() const { return parameters_; }
    int FindParameter(std::string_view name) const;

private:
    std::string name_;
    std::vector<AnimatorLayer> layers_;
    std::vector<AnimatorParameter> parameters_;
};

// Plays its controller's states with some clips replaced, by the name of the clip they replace.
class AnimatorOverrideController : public RuntimeAnimatorController {
public:
    // Over a controller, or over another override (whose replacements it starts with).
    explicit AnimatorOverrideController(std::shared_ptr<const RuntimeAnimatorController> over);

    const AnimatorController& Definition() const override { return *base_; }
    std::shared_ptr<AnimationClip> ClipOf(const AnimatorState& state) const override;

    // Puts `clip` in place of the controller's clip named `originalName`; none restores the
    // original. False, with a warning, when the controller has no clip of that name.
    bool SetClip(std::string_view originalName, std::shared_ptr<AnimationClip> clip);
    // The replacement for that clip, or none.
    std::shared_ptr<AnimationClip> GetClip(std::string_view originalName) const;

private:
    std::shared_ptr<const AnimatorController> base_;
    std::vector<std::pair<std::string, std::shared_ptr<AnimationClip>>> overrides_;
};

}  // namespace engine
