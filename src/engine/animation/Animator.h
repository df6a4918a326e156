#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace engine {

// Plays a controller's states, one per layer, on scaled time x speed in FramePhase::Animation.
// Play, Rebind and parameter changes take effect at once (a transition they enable is taken in
// the same call). Clip events call the handler registered under their function name, once per
// loop of the clip. Playing backwards is not modelled: a negative speed plays forwards.
class Animator : public Component {
public:
    using EventHandler = std::function<void(const AnimationEvent&)>;

    const std::shared_ptr<RuntimeAnimatorController>& Controller() const { return controller_; }
    // Starts every layer in its default state with the parameters at their defaults.
    void SetController(std::shared_ptr<RuntimeAnimatorController> controller);

    float Speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }
    bool UnscaledTime() const { return unscaledTime_; }
    void SetUnscaledTime(bool unscaled) { unscaledTime_ = unscaled; }

    // Starts the named state on the layer (-1: the first layer that has it) at the normalised
    // time; without a time, a state that is already playing goes on. An empty or unknown name
    // changes nothing and logs a warning.
    bool Play(std::string_view state, int layer = -1, std::optional<float> normalizedTime = std::nullopt);
    // Back to the default states at their start, parameters at their defaults.
    void Rebind();
    // Advances every layer by seconds x speed; zero applies state changes and effects only.
    void Advance(float seconds);

    size_t LayerCount() const { return layers_.size(); }
    int LayerIndex(std::string_view name) const;
    // "" when the layer has no state.
    const std::string& CurrentStateName(int layer = 0) const;
    bool IsInState(std::string_view state, int layer = 0) const { return CurrentStateName(layer) == state; }
    // Clip length / |state speed x animator speed|: infinity when frozen, 0 without a state.
    float CurrentStateLength(int layer = 0) const;
    // Played time over the clip's length; goes past 1 on a clip that ended or looped.
    float NormalizedTime(int layer = 0) const;
    std::shared_ptr<AnimationClip> CurrentClip(int layer = 0) const;

    bool HasParameter(std::string_view name) const;
    bool GetBool(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    int GetInteger(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);

    // Clip events whose function is `function` call the handler while the subscription lives.
    // An event no handler takes logs one warning per function name.
    [[nodiscard]] Subscription OnEvent(std::string function, EventHandler handler);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Layer {
        int state = -1;
        double time = 0;  // seconds of the clip played, counting loops
        std::shared_ptr<AnimationClip> clip;
    };

    const AnimatorLayer* Definition(int layer) const;
    const Layer* At(int layer, const char* what) const;
    void Enter(int layer, int state, double time);
    void RefreshClips() const;
    void Fire(int layer, double from, double to);
    void FireOne(const AnimationEvent& e);
    void ApplyEffect(const ClipEffectRecord& fx);
    void ApplyPaths(int layer);
    void EvaluateTransitions(int layer);
    void EvaluateAll();
    bool Holds(const AnimatorCondition& c) const;
    int Parameter(std::string_view name, AnimatorParameterType type, const char* what) const;
    float Rate(int layer) const;

    std::shared_ptr<RuntimeAnimatorController> controller_;
    // Clips follow the controller's overrides on the next read, also from const readers.
    mutable uint64_t controllerVersion_ = 0;
    mutable std::vector<Layer> layers_;
    std::vector<float> values_;
    float speed_ = 1;
    bool unscaledTime_ = false;
    uint64_t generation_ = 0;  // moves on with every state change
    std::map<std::string, Event<const AnimationEvent&>, std::less<>> handlers_;
    std::set<std::string, std::less<>> warned_;
};

}  // namespace engine
