/*
 * Plays one state per layer of a controller and keeps the runtime side of it: state index, played
 * seconds and clip for each layer, and one float for each parameter. Advance moves each layer's
 * time, fires the events and show/hide effects the step passed over, places path children and then
 * tests transitions. Play, Rebind and the parameter setters test transitions too, so a state can
 * change outside the frame step and even from inside an event handler. generation_ counts those
 * changes, which lets Fire stop when its state may no longer be current.
 */
#include "engine/animation/Animator.h"

#include <cmath>
#include <limits>

#include "engine/animation/AnimationSystem.h"
#include "engine/core/Console.h"
#include "engine/runtime/Engine.h"

namespace engine {

namespace {
const std::string kNoState;
}  // namespace

void Animator::SetController(std::shared_ptr<RuntimeAnimatorController> controller) {
    controller_ = std::move(controller);
    Rebind();
}

// Event subscriptions and the record of warnings already logged survive a rebind. Without a
// controller the layers and values stay empty, which makes Definition return null and Advance
// return at once.
void Animator::Rebind() {
    // Counted before the early return, so an event handler that removes the controller also stops
    // the Fire that called it.
    ++generation_;
    layers_.clear();
    values_.clear();
    if (!controller_)
        return;
    controllerVersion_ = controller_->Version();
    const AnimatorController& def = controller_->Definition();
    // One value per parameter in definition order: the indices held by conditions and returned by
    // Parameter address this vector directly.
    for (const auto& p : def.Parameters())
        values_.push_back(p.value);
    layers_.resize(def.Layers().size());
    for (size_t i = 0; i < layers_.size(); ++i)
        Enter(static_cast<int>(i), def.Layers()[i].defaultState, 0);
    // Default values can already satisfy a transition, so a layer may leave its default state
    // here.
    EvaluateAll();
}

const AnimatorLayer* Animator::Definition(int layer) const {
    if (!controller_ || layer < 0 || static_cast<size_t>(layer) >= layers_.size())
        return nullptr;
    return &controller_->Definition().Layers()[static_cast<size_t>(layer)];
}

const Animator::Layer* Animator::At(int layer, const char* what) const {
    if (layer < 0 || static_cast<size_t>(layer) >= layers_.size()) {
        Console::LogWarning(std::string("Animator on '") + GetGameObject().Name() + "': " + what +
                            " of layer " + std::to_string(layer) + ", which does not exist");
        return nullptr;
    }
    return &layers_[static_cast<size_t>(layer)];
}

void Animator::Enter(int layer, int state, double time) {
    ++generation_;
    Layer& l = layers_[static_cast<size_t>(layer)];
    l.state = state;
    l.time = time;
    l.clip =
        state >= 0 ? controller_->ClipOf(Definition(layer)->states[static_cast<size_t>(state)]) : nullptr;
}

// Compares versions so that an override set on the controller reaches states already playing. The
// played seconds are kept, not the normalised time: 1 s into a 2 s clip is 0.5, and after a swap
// to a 4 s clip it is 0.25.
void Animator::RefreshClips() const {
    if (!controller_ || controller_->Version() == controllerVersion_)
        return;
    controllerVersion_ = controller_->Version();
    for (size_t i = 0; i < layers_.size(); ++i) {
        Layer& l = layers_[i];
        if (l.state >= 0)
            l.clip =
                controller_->ClipOf(Definition(static_cast<int>(i))->states[static_cast<size_t>(l.state)]);
    }
}

bool Animator::Play(std::string_view state, int layer, std::optional<float> normalizedTime) {
    RefreshClips();
    int target = -1, index = -1;
    if (layer < 0) {
        for (size_t i = 0; i < layers_.size() && target < 0; ++i) {
            index = Definition(static_cast<int>(i))->FindState(state);
            if (index >= 0)
                target = static_cast<int>(i);
        }
    } else if (const AnimatorLayer* def = Definition(layer)) {
        index = def->FindState(state);
        if (index >= 0)
            target = layer;
    }
    if (state.empty() || target < 0) {
        Console::LogWarning("Animator on '" + GetGameObject().Name() + "': no state named '" +
                            std::string(state) + "'" +
                            (layer >= 0 ? " on layer " + std::to_string(layer) : std::string()));
        return false;
    }
    Layer& l = layers_[static_cast<size_t>(target)];
    if (!normalizedTime && l.state == index)
        return true;
    const auto clip = controller_->ClipOf(Definition(target)->states[static_cast<size_t>(index)]);
    // A normalised time of 0.5 in a 2 s clip starts at 1 s; a negative one starts at 0. Events
    // before the start do not fire, since the next Fire window opens there.
    const double start = normalizedTime && clip ? static_cast<double>(*normalizedTime) * clip->Length() : 0;
    Enter(target, index, start < 0 ? 0 : start);
    // A transition out of the new state may already hold, so the state asked for can be left
    // before Play returns true.
    EvaluateTransitions(target);
    return true;
}

float Animator::Rate(int layer) const {
    const Layer& l = layers_[static_cast<size_t>(layer)];
    if (l.state < 0)
        return 0;
    return std::abs(Definition(layer)->states[static_cast<size_t>(l.state)].speed * speed_);
}

void Animator::Advance(float seconds) {
    // Written as a negation so that NaN is rejected along with negative steps.
    if (!controller_ || !(seconds >= 0))
        return;
    RefreshClips();
    for (size_t i = 0; i < layers_.size(); ++i) {
        const int layer = static_cast<int>(i);
        if (layers_[i].state < 0)
            continue;
        const double step = static_cast<double>(seconds) * Rate(layer);
        if (step > 0) {
            const double from = layers_[i].time;
            layers_[i].time = from + step;
            Fire(layer, from, from + step);
            if (i >= layers_.size())
                break;  // a handler changed the controller
        }
        ApplyPaths(layer);
        EvaluateTransitions(layer);
    }
}

// Events and show/hide effects whose time lies in [from, to) of the clip's timeline, once for each
// loop the window covers. A clip that does not loop also fires what lies exactly at its end.
void Animator::Fire(int layer, double from, double to) {
    // Holding the clip here keeps it alive when a handler changes the state and the layer lets go
    // of it.
    const std::shared_ptr<AnimationClip> clip = layers_[static_cast<size_t>(layer)].clip;
    if (!clip)
        return;
    const uint64_t generation = generation_;
    const double length = clip->Length();
    const bool loop = clip->Loop() && length > 0;
    // For a looping 1 s clip and a step from 0.8 to 2.3 the loops are 0 to 2: an event at 0.1
    // fires at 1.1 and 2.1, one at 0.5 only at 1.5.
    const double firstLoop = loop ? std::floor(from / length) : 0;
    double lastLoop = loop ? std::floor(to / length) : 0;
    lastLoop = std::min(lastLoop, firstLoop + 1000);  // a huge step fires a bounded number of loops
    auto inWindow = [&](double t, double base) {
        if (!loop && from >= length && from > 0)
            return false;  // ended before this step
        const double at = base + t;
        if (at >= from && at < to)
            return true;
        // The next step is turned away above as already ended, so the step that reaches the end
        // also takes what lies at or past it.
        return !loop && t >= length && from < length && to >= length;
    };
    for (double k = firstLoop; k <= lastLoop; ++k) {
        const double base = k * length;
        for (size_t i = 0; i < clip->Events().size(); ++i) {
            const AnimationEvent& e = clip->Events()[i];
            if (!inWindow(e.time, base))
                continue;
            FireOne(AnimationEvent(e));
            // generation_ covers the whole animator: after a state change on any layer the rest of
            // this window is dropped, effects included.
            if (generation_ != generation)
                return;
        }
        for (size_t i = 0; i < clip->Effects().size(); ++i) {
            const ClipEffectRecord& fx = clip->Effects()[i];
            if (fx.kind != ClipEffectKind::Path && inWindow(fx.time, base))
                ApplyEffect(ClipEffectRecord(fx));
        }
    }
}

void Animator::FireOne(const AnimationEvent& e) {
    auto it = handlers_.find(e.function);
    // An entry outlives its subscriptions, so a name that is found can still have no handler.
    if (it == handlers_.end() || it->second.HandlerCount() == 0) {
        if (warned_.insert(e.function).second) {
            Console::LogWarning("Animator on '" + GetGameObject().Name() +
                                "': no handler for the clip event '" + e.function + "'");
        }
        return;
    }
    const auto& handlers = it->second;
    Guarded([&] { handlers.Raise(e); });
}

void Animator::ApplyEffect(const ClipEffectRecord& fx) {
    Transform* child = GetTransform().Find(fx.child);
    if (!child) {
        // The prefix keeps child paths apart from event names in the shared set.
        if (warned_.insert("child:" + fx.child).second) {
            Console::LogWarning("Animator on '" + GetGameObject().Name() +
                                "': a clip effect names the missing child '" + fx.child + "'");
        }
        return;
    }
    if (fx.kind == ClipEffectKind::Show || fx.kind == ClipEffectKind::Hide) {
        child->GetGameObject().SetActive(fx.kind == ClipEffectKind::Show);
        return;
    }
    // A path: the clip's time between two keys places the child between their positions.
    const auto& keys = fx.path;
    if (keys.empty())
        return;
    // For a path, ApplyPaths has put the clip's current time into this field.
    const float t = fx.time;
    size_t k = 0;
    // Finds the last key at or before t, given keys in rising time order. Before the first key the
    // child sits at the first position, after the last key at the last one.
    while (k + 1 < keys.size() && keys[k + 1].time <= t)
        ++k;
    Vector3 p = keys[k].position;
    if (k + 1 < keys.size() && t > keys[k].time) {
        const float span = keys[k + 1].time - keys[k].time;
        // Keys at 0 and 2 s with t = 0.5 give 0.25, a quarter of the way.
        p = Vector3::Lerp(keys[k].position, keys[k + 1].position, span > 0 ? (t - keys[k].time) / span : 1);
    }
    child->SetLocalPosition(p);
}

void Animator::ApplyPaths(int layer) {
    const Layer& l = layers_[static_cast<size_t>(layer)];
    if (!l.clip)
        return;
    const std::shared_ptr<AnimationClip> clip = l.clip;
    const double length = clip->Length();
    // A looping 2 s clip at 5 s gives 1 s; without looping the time stops at 2 s, so the child
    // stays where its path has it at the clip's end.
    double local = l.time;
    if (length <= 0) {
        local = 0;
    } else if (clip->Loop()) {
        local = std::fmod(l.time, length);
    } else if (local > length) {
        local = length;
    }
    for (const auto& fx : clip->Effects()) {
        if (fx.kind != ClipEffectKind::Path)
            continue;
        ClipEffectRecord at = fx;
        at.time = static_cast<float>(local);
        ApplyEffect(at);
    }
}

// ---- transitions and parameters --------------------------------------------------------------

bool Animator::Holds(const AnimatorCondition& c) const {
    // The index was resolved when the controller was built, so it is used unchecked. Equals and
    // NotEqual compare floats exactly, without a tolerance.
    const float v = values_[static_cast<size_t>(c.parameter)];
    switch (c.mode) {
        case AnimatorConditionMode::If:
            return v != 0;
        case AnimatorConditionMode::IfNot:
            return v == 0;
        case AnimatorConditionMode::Greater:
            return v > c.threshold;
        case AnimatorConditionMode::Less:
            return v < c.threshold;
        case AnimatorConditionMode::Equals:
            return v == c.threshold;
        case AnimatorConditionMode::NotEqual:
            return v != c.threshold;
    }
    return false;
}

// Takes at most one transition per call: any-state transitions come first, and in each list the
// first that fits wins. A chain of states therefore moves on by one state per evaluation.
void Animator::EvaluateTransitions(int layer) {
    const AnimatorLayer* def = Definition(layer);
    if (!def)
        return;
    const Layer& l = layers_[static_cast<size_t>(layer)];
    if (l.state < 0)
        return;
    auto tryTake = [&](const AnimatorTransition& t, bool fromAny) {
        // Otherwise an any-state transition whose conditions stay true would restart its own
        // target at every evaluation.
        if (fromAny && t.to == l.state)
            return false;
        // NormalizedTime is 1 for a clip without length, so an exit time of 1 is reached at once.
        if (t.hasExitTime && NormalizedTime(layer) < t.exitTime)
            return false;
        if (!t.hasExitTime && t.conditions.empty())
            return false;
        for (const auto& c : t.conditions) {
            if (!Holds(c))
                return false;
        }
        const auto& params = controller_->Definition().Parameters();
        // Triggers are cleared only after every condition held, so a failed attempt leaves them
        // set. The values are shared by all layers: in EvaluateAll a trigger used by layer 0 reads
        // as unset on layer 1.
        for (const auto& c : t.conditions) {
            if (params[static_cast<size_t>(c.parameter)].type == AnimatorParameterType::Trigger) {
                values_[static_cast<size_t>(c.parameter)] = 0;
            }
        }
        Enter(layer, t.to, 0);
        return true;
    };
    for (const auto& t : def->anyState) {
        if (tryTake(t, true))
            return;
    }
    for (const auto& t : def->states[static_cast<size_t>(l.state)].transitions) {
        if (tryTake(t, false))
            return;
    }
}

void Animator::EvaluateAll() {
    for (size_t i = 0; i < layers_.size(); ++i)
        EvaluateTransitions(static_cast<int>(i));
}

int Animator::Parameter(std::string_view name, AnimatorParameterType type, const char* what) const {
    const int index = controller_ ? controller_->Definition().FindParameter(name) : -1;
    if (index < 0) {
        Console::LogWarning("Animator on '" + GetGameObject().Name() + "': " + what +
                            " of the unknown parameter '" + std::string(name) + "'");
        return -1;
    }
    const AnimatorParameterType actual =
        controller_->Definition().Parameters()[static_cast<size_t>(index)].type;
    const bool boolish = [](AnimatorParameterType t) {
        return t == AnimatorParameterType::Bool || t == AnimatorParameterType::Trigger;
    }(actual);
    const bool wantBoolish = type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
    // Bool and trigger accessors may be mixed, while Float and Int need an exact match: SetFloat
    // on an Int parameter warns and changes nothing.
    if (actual != type && !(boolish && wantBoolish)) {
        Console::LogWarning("Animator on '" + GetGameObject().Name() + "': the parameter '" +
                            std::string(name) + "' is a " + std::string(EnumName(actual)) + ", not a " +
                            std::string(EnumName(type)));
        return -1;
    }
    return index;
}

bool Animator::HasParameter(std::string_view name) const {
    return controller_ && controller_->Definition().FindParameter(name) >= 0;
}

bool Animator::GetBool(std::string_view name) const {
    const int i = Parameter(name, AnimatorParameterType::Bool, "read");
    return i >= 0 && values_[static_cast<size_t>(i)] != 0;
}
void Animator::SetBool(std::string_view name, bool value) {
    const int i = Parameter(name, AnimatorParameterType::Bool, "a write");
    if (i < 0)
        return;
    values_[static_cast<size_t>(i)] = value ? 1.0f : 0.0f;
    EvaluateAll();
}
float Animator::GetFloat(std::string_view name) const {
    const int i = Parameter(name, AnimatorParameterType::Float, "read");
    return i >= 0 ? values_[static_cast<size_t>(i)] : 0;
}
void Animator::SetFloat(std::string_view name, float value) {
    const int i = Parameter(name, AnimatorParameterType::Float, "a write");
    if (i < 0)
        return;
    values_[static_cast<size_t>(i)] = value;
    EvaluateAll();
}
int Animator::GetInteger(std::string_view name) const {
    const int i = Parameter(name, AnimatorParameterType::Int, "read");
    return i >= 0 ? static_cast<int>(values_[static_cast<size_t>(i)]) : 0;
}
void Animator::SetInteger(std::string_view name, int value) {
    const int i = Parameter(name, AnimatorParameterType::Int, "a write");
    if (i < 0)
        return;
    values_[static_cast<size_t>(i)] = static_cast<float>(value);
    EvaluateAll();
}
void Animator::SetTrigger(std::string_view name) {
    const int i = Parameter(name, AnimatorParameterType::Trigger, "a write");
    if (i < 0)
        return;
    // Stays set until a transition uses it, ResetTrigger or SetBool clears it, or Rebind restores
    // the defaults.
    values_[static_cast<size_t>(i)] = 1;
    EvaluateAll();
}
void Animator::ResetTrigger(std::string_view name) {
    const int i = Parameter(name, AnimatorParameterType::Trigger, "a reset");
    if (i >= 0)
        values_[static_cast<size_t>(i)] = 0;
}

// ---- reading ---------------------------------------------------------------------------------

int Animator::LayerIndex(std::string_view name) const {
    for (size_t i = 0; i < layers_.size(); ++i) {
        if (Definition(static_cast<int>(i))->name == name)
            return static_cast<int>(i);
    }
    return -1;
}

const std::string& Animator::CurrentStateName(int layer) const {
    const Layer* l = At(layer, "the state");
    if (!l || l->state < 0)
        return kNoState;
    return Definition(layer)->states[static_cast<size_t>(l->state)].name;
}

float Animator::CurrentStateLength(int layer) const {
    const Layer* l = At(layer, "the length");
    if (!l || l->state < 0)
        return 0;
    // Swaps clips inside the existing layers, so l stays valid.
    RefreshClips();
    const float length = l->clip ? l->clip->Length() : 0;
    const float rate = Rate(layer);
    if (rate == 0)
        return length > 0 ? std::numeric_limits<float>::infinity() : 0;
    return length / rate;
}

float Animator::NormalizedTime(int layer) const {
    const Layer* l = At(layer, "the time");
    if (!l || !l->clip)
        return 0;
    const float length = l->clip->Length();
    // Neither wrapped nor clamped: 5 s of a 2 s clip gives 2.5. A clip without length counts as
    // complete.
    return length > 0 ? static_cast<float>(l->time / length) : 1;
}

std::shared_ptr<AnimationClip> Animator::CurrentClip(int layer) const {
    const Layer* l = At(layer, "the clip");
    if (!l)
        return nullptr;
    RefreshClips();
    return l->clip;
}

Subscription Animator::OnEvent(std::string function, EventHandler handler) {
    return handlers_[std::move(function)].Subscribe(std::move(handler));
}

void Animator::OnEnable() {
    // Enabling only joins the frame step: state, time and parameters go on from where they stood
    // when disabled.
    AnimationSystem::Of(GetEngine()).Register(*this);
}

void Animator::OnDisable() {
    if (auto* system = GetEngine().FindFacility<AnimationSystem>())
        system->Unregister(*this);
}

}  // namespace engine
