#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/SoundPlaceholder.h"

namespace engine {
class AudioClip;
}

namespace frontend {

// The sound of each clip the game plays, by the clip's name: the recording
// "Audio/Clips/<name>.wav" under the resources when there is one, else the generated placeholder.
class SoundBank {
public:
    static constexpr int kRate = 48000;
    static constexpr std::string_view kRecordingsFolder = "Audio/Clips";

    // One clip's sound.
    class Sound {
    public:
        // The amplitude at that time into the clip.
        float Sample(double seconds) const;
        bool Recorded() const { return !samples_.empty(); }

    private:
        friend class SoundBank;
        std::vector<float> samples_;  // mono at kRate
        engine::SoundPlaceholder placeholder_;
    };

    explicit SoundBank(std::filesystem::path resourcesRoot) : root_(std::move(resourcesRoot)) {}

    const Sound& Of(const engine::AudioClip& clip);

private:
    bool LoadRecording(const std::string& name, std::vector<float>& samples) const;

    std::filesystem::path root_;
    std::map<std::string, Sound, std::less<>> sounds_;
};

}  // namespace frontend
