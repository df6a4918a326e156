/*
 * Builds a mixer from a record, then answers lookups by scanning its lists in order, the first
 * match winning. Parameters hold decibels, and a group's volume is summed from them on each
 * request, so a SetFloat shows in the next query with nothing to refresh. Bad parameter entries
 * are dropped or unbound with a warning instead of failing the load.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Console.h"

namespace engine {

std::shared_ptr<AudioMixer> AudioMixer::FromRecord(const AudioMixerRecord& record) {
    auto mixer = std::make_shared<AudioMixer>();
    mixer->name_ = record.name;
    // The mixer owns its groups, so they point back weakly; a shared pointer here would form a
    // cycle and keep both alive.
    std::weak_ptr<const AudioMixer> self = mixer;
    auto addGroup = [&](const std::string& name) {
        // Skipped without a warning, so a record that lists "Master" itself does not get a second
        // one.
        if (name.empty() || mixer->FindGroup(name))
            return;
        mixer->groups_.push_back(std::make_shared<AudioMixerGroup>(name, self));
    };
    addGroup("Master");
    for (const auto& g : record.groups)
        addGroup(g);
    // Parameters come after the groups because each binding is checked against the finished group
    // list.
    for (const auto& p : record.parameters) {
        if (p.name.empty() || mixer->HasParameter(p.name)) {
            Console::LogWarning("Mixer '" + record.name + "': the parameter '" + p.name +
                                "' is unnamed or listed twice and is left out");
            continue;
        }
        std::string group = p.group;
        if (!group.empty() && !mixer->FindGroup(group)) {
            Console::LogWarning("Mixer '" + record.name + "': the parameter '" + p.name +
                                "' names no group '" + group + "' and sets no volume");
            // The parameter stays readable and settable, but GroupDecibels passes over it.
            group.clear();
        }
        mixer->parameters_.push_back({p.name, p.value, std::move(group)});
    }
    return mixer;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::FindGroup(std::string_view name) const {
    for (const auto& g : groups_) {
        if (g->Name() == name)
            return g;
    }
    return nullptr;
}

std::vector<std::shared_ptr<AudioMixerGroup>> AudioMixer::FindMatchingGroups(std::string_view prefix) const {
    std::vector<std::shared_ptr<AudioMixerGroup>> out;
    for (const auto& g : groups_) {
        // An empty prefix matches every group.
        if (std::string_view(g->Name()).starts_with(prefix))
            out.push_back(g);
    }
    return out;
}

bool AudioMixer::HasParameter(std::string_view parameter) const {
    return std::any_of(parameters_.begin(), parameters_.end(),
                       [&](const Parameter& p) { return p.name == parameter; });
}

std::string AudioMixer::ParameterGroup(std::string_view parameter) const {
    for (const auto& p : parameters_) {
        if (p.name == parameter)
            return p.group;
    }
    return {};
}

float AudioMixer::GroupDecibels(std::string_view group) const {
    float decibels = 0;
    for (const auto& p : parameters_) {
        // Adding decibels multiplies gains: parameters at -6 and -4 on one group give -10 dB.
        if (!p.group.empty() && p.group == group)
            decibels += p.value;
    }
    return decibels;
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    // Infinities are refused along with NaN.
    if (!std::isfinite(decibels)) {
        Console::LogWarning("Mixer '" + name_ + "': " + std::string(parameter) +
                            " cannot be set to a value that is not a number");
        return false;
    }
    for (auto& p : parameters_) {
        if (p.name == parameter) {
            p.value = decibels;
            return true;
        }
    }
    Console::LogWarning("Mixer '" + name_ + "' exposes no parameter named '" + std::string(parameter) + "'");
    return false;
}

// On false the caller's decibels keep their old value.
bool AudioMixer::GetFloat(std::string_view parameter, float& decibels) const {
    for (const auto& p : parameters_) {
        if (p.name == parameter) {
            decibels = p.value;
            return true;
        }
    }
    return false;
}

float AudioMixer::VolumeToDecibels(float volume) {
    // The negated test also sends NaN to silence. The limit meets the formula without a jump: 20 x
    // log10(0.0001) is -80.
    if (!(volume > 0.0001f))
        return kSilentDecibels;
    return 20.0f * std::log10(volume);
}

float AudioMixer::DecibelsToVolume(float decibels) {
    // The floor gives exactly 0 rather than 0.0001; above it, -20 dB gives 0.1 and 0 dB gives 1.
    if (decibels <= kSilentDecibels)
        return 0;
    return std::pow(10.0f, decibels / 20.0f);
}

}  // namespace engine
