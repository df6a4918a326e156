#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct AudioMixerParameterRecord {
    std::string name;
    float value = 0;    // dB
    std::string group;  // the group whose volume it sets; none: it sets nothing that is heard
    template <class V>
    void Visit(V& v) {
        v("name", name);
        v("value", value);
        v("group", group);
    }
};

struct AudioMixerRecord {
    std::string name;
    std::vector<std::string> groups;  // "Master" comes first even when not listed
    std::vector<AudioMixerParameterRecord> parameters;
    template <class V>
    void Visit(V& v) {
        v("name", name);
        v("groups", groups);
        v("parameters", parameters);
    }
};

class AudioMixer;

// A route of sources through a mixer.
class AudioMixerGroup {
public:
    AudioMixerGroup(std::string name, std::weak_ptr<const AudioMixer> mixer)
        : name_(std::move(name)), mixer_(std::move(mixer)) {}
    const std::string& Name() const { return name_; }
    std::shared_ptr<const AudioMixer> Mixer() const { return mixer_.lock(); }

private:
    std::string name_;
    std::weak_ptr<const AudioMixer> mixer_;
};

// Groups found by name and exposed parameters in decibels. Headless it is state only.
class AudioMixer : public std::enable_shared_from_this<AudioMixer> {
public:
    static constexpr float kSilentDecibels = -80;

    static std::shared_ptr<AudioMixer> FromRecord(const AudioMixerRecord& record);

    const std::string& Name() const { return name_; }
    // The first group of that exact name, or none.
    std::shared_ptr<AudioMixerGroup> FindGroup(std::string_view name) const;
    // Groups whose name starts with the text, in order.
    std::vector<std::shared_ptr<AudioMixerGroup>> FindMatchingGroups(std::string_view prefix) const;
    const std::vector<std::shared_ptr<AudioMixerGroup>>& Groups() const { return groups_; }

    // False, with a warning, for a parameter that is not exposed or a value that is not a number.
    bool SetFloat(std::string_view parameter, float decibels);
    bool GetFloat(std::string_view parameter, float& decibels) const;
    bool HasParameter(std::string_view parameter) const;
    // The group the parameter sets the volume of; empty when it is bound to none.
    std::string ParameterGroup(std::string_view parameter) const;
    // The group's volume: the sum of the parameters bound to it (0 dB when none is).
    float GroupDecibels(std::string_view group) const;

    // 20 x log10(volume), with volumes at or below 0.0001 giving -80 dB.
    static float VolumeToDecibels(float volume);
    static float DecibelsToVolume(float decibels);

private:
    struct Parameter {
        std::string name;
        float value;
        std::string group;
    };
    std::string name_;
    std::vector<std::shared_ptr<AudioMixerGroup>> groups_;
    std::vector<Parameter> parameters_;
};

}  // namespace engine
