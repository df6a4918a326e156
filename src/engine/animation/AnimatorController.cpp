/*
 * Turns a controller record into linked layers, states and clips, and lets an override controller
 * swap clips over the result. FromRecord resolves names in an order that matters: parameters and
 * clips first, then the states of a layer, then the transitions that point at them; entries it
 * cannot resolve are reported with a warning. Overrides leave the definition untouched and act
 * only when a state's clip is asked for through ClipOf.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>

#include "engine/core/Console.h"

namespace engine {

int AnimatorLayer::FindState(std::string_view stateName) const {
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == stateName)
            return static_cast<int>(i);
    }
    return -1;
}

std::vector<std::shared_ptr<AnimationClip>> RuntimeAnimatorController::AnimationClips() const {
    // Asks ClipOf for each state, so an override controller lists its replacements. Clips come in
    // order of first use, without repeats, and a clip no state uses is absent.
    std::vector<std::shared_ptr<AnimationClip>> out;
    for (const auto& layer : Definition().Layers()) {
        for (const auto& state : layer.states) {
            auto clip = ClipOf(state);
            if (clip && std::find(out.begin(), out.end(), clip) == out.end())
                out.push_back(std::move(clip));
        }
    }
    return out;
}

std::shared_ptr<AnimationClip> RuntimeAnimatorController::FindClip(std::string_view name) const {
    for (auto& clip : AnimationClips()) {
        if (clip->Name() == name)
            return clip;
    }
    return nullptr;
}

int AnimatorController::FindParameter(std::string_view name) const {
    for (size_t i = 0; i < parameters_.size(); ++i) {
        if (parameters_[i].name == name)
            return static_cast<int>(i);
    }
    return -1;
}

namespace {

void Warn(const std::string& controller, const std::string& what) {
    Console::LogWarning("Animator controller '" + controller + "': " + what);
}

}  // namespace

std::shared_ptr<AnimatorController> AnimatorController::FromRecord(const AnimatorControllerRecord& record) {
    auto c = std::make_shared<AnimatorController>();
    c->name_ = record.name;
    for (const auto& p : record.parameters) {
        if (p.name.empty() || c->FindParameter(p.name) >= 0) {
            Warn(record.name, "the parameter '" + p.name + "' is unnamed or listed twice and is left out");
            continue;
        }
        c->parameters_.push_back({p.name, p.type, p.value});
    }
    std::vector<std::shared_ptr<AnimationClip>> clips;
    auto findClip = [&clips](std::string_view name) -> std::shared_ptr<AnimationClip> {
        for (auto& clip : clips) {
            if (clip->Name() == name)
                return clip;
        }
        return nullptr;
    };
    for (const auto& clip : record.clips) {
        if (findClip(clip.name)) {
            Warn(record.name, "the clip '" + clip.name + "' is listed twice; the first one is kept");
            continue;
        }
        clips.push_back(AnimationClip::FromRecord(clip));
    }

    auto convert = [&](const AnimatorLayer& layer, const AnimatorTransitionRecord& t,
                       AnimatorTransition& out) {
        out.to = layer.FindState(t.to);
        if (out.to < 0) {
            Warn(record.name, "a transition leads to the unknown state '" + t.to + "' and is left out");
            return false;
        }
        out.hasExitTime = t.hasExitTime;
        out.exitTime = t.exitTime;
        for (const auto& cond : t.conditions) {
            const int p = c->FindParameter(cond.parameter);
            // One unknown parameter drops the whole transition; dropping just the condition would
            // let it be taken too easily.
            if (p < 0) {
                Warn(record.name, "a transition to '" + t.to + "' reads the unknown parameter '" +
                                      cond.parameter + "' and is left out");
                return false;
            }
            out.conditions.push_back({p, cond.mode, cond.threshold});
        }
        return true;
    };

    for (const auto& lr : record.layers) {
        AnimatorLayer layer;
        layer.name = lr.name;
        for (const auto& sr : lr.states) {
            if (sr.name.empty() || layer.FindState(sr.name) >= 0) {
                Warn(record.name, "the state '" + sr.name + "' is unnamed or listed twice and is left out");
                continue;
            }
            AnimatorState state;
            state.name = sr.name;
            state.speed = sr.speed;
            const std::string clipName = sr.clip.empty() ? sr.name : sr.clip;
            state.clip = findClip(clipName);
            // A clip described by a state joins the list, so a later state naming it, on this or a
            // following layer, shares it: if one state describes "Hit" as 0.8 s, the next state
            // with clip "Hit" gets 0.8 s whatever its own length says.
            if (!state.clip) {
                AnimationClipRecord own{clipName, sr.length, sr.loop, sr.events, sr.effects};
                state.clip = AnimationClip::FromRecord(own);
                clips.push_back(state.clip);
            }
            layer.states.push_back(std::move(state));
        }
        // Transitions once every state of the layer is known.
        size_t si = 0;
        for (const auto& sr : lr.states) {
            // si counts the kept states passed so far and picks out the record each came from.
            // With Idle, Move, Idle, Attack the kept indices are 0, 1, 2: the second Idle finds
            // index 0 while si is 2 and is skipped, so its transitions are not added to the first;
            // Attack finds 2 and matches.
            const int index = layer.FindState(sr.name);
            if (index < 0 || static_cast<size_t>(index) != si)
                continue;
            ++si;
            for (const auto& tr : sr.transitions) {
                AnimatorTransition t;
                if (convert(layer, tr, t))
                    layer.states[index].transitions.push_back(std::move(t));
            }
        }
        for (const auto& tr : lr.anyState) {
            AnimatorTransition t;
            if (convert(layer, tr, t))
                layer.anyState.push_back(std::move(t));
        }
        // Ends as -1 only for a layer without states, which then plays nothing.
        layer.defaultState =
            lr.defaultState.empty() ? (layer.states.empty() ? -1 : 0) : layer.FindState(lr.defaultState);
        if (!lr.defaultState.empty() && layer.defaultState < 0) {
            Warn(record.name,
                 "the default state '" + lr.defaultState + "' is unknown; the first state is used");
            layer.defaultState = layer.states.empty() ? -1 : 0;
        }
        c->layers_.push_back(std::move(layer));
    }
    return c;
}

AnimatorOverrideController::AnimatorOverrideController(
    std::shared_ptr<const RuntimeAnimatorController> over) {
    // An override of an override takes a copy of its clips and its base, so later changes to the
    // other one are not seen here.
    if (auto* o = dynamic_cast<const AnimatorOverrideController*>(over.get())) {
        base_ = o->base_;
        overrides_ = o->overrides_;
    } else if (over) {
        // Points at the definition but shares ownership of over, which keeps the definition alive.
        base_ = std::shared_ptr<const AnimatorController>(over, &over->Definition());
    } else {
        Console::LogWarning("An override controller was made over no controller; it plays nothing");
        // An empty controller stands in, so SetClip can use base_ without a null check.
        base_ = AnimatorController::FromRecord({});
    }
}

std::shared_ptr<AnimationClip> AnimatorOverrideController::ClipOf(const AnimatorState& state) const {
    // Matched by the clip's original name, so one override reaches every state that shares the
    // clip.
    if (state.clip) {
        for (const auto& [name, clip] : overrides_) {
            if (name == state.clip->Name())
                return clip;
        }
    }
    return state.clip;
}

bool AnimatorOverrideController::SetClip(std::string_view originalName, std::shared_ptr<AnimationClip> clip) {
    // Checked against the base, so the original name goes on working after its clip has been
    // overridden.
    if (!base_->FindClip(originalName)) {
        Console::LogWarning("Override of '" + base_->Name() + "': the controller has no clip named '" +
                            std::string(originalName) + "'");
        return false;
    }
    // Removing first keeps one entry per name; a null clip then just restores the original.
    std::erase_if(overrides_, [&](const auto& o) { return o.first == originalName; });
    if (clip)
        overrides_.emplace_back(std::string(originalName), std::move(clip));
    Touch();
    return true;
}

std::shared_ptr<AnimationClip> AnimatorOverrideController::GetClip(std::string_view originalName) const {
    // Looks at the overrides only: null means that the original clip is in use or the name is
    // unknown.
    for (const auto& [name, clip] : overrides_) {
        if (name == originalName)
            return clip;
    }
    return nullptr;
}

}  // namespace engine
