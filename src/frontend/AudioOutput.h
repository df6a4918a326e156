#pragma once

#include <SDL_audio.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "frontend/AudioMixdown.h"
#include "frontend/SoundBank.h"

namespace engine {
class Engine;
}

namespace frontend {

// The window's speakers: an audio device fed from the main thread, a little ahead of the frame,
// with what the engine's sources play.
class AudioOutput {
public:
    // How far ahead of the frame the device is kept fed: a change of volume is heard this late.
    static constexpr double kAheadSeconds = 0.06;

    // None, with the reason in `error`, when no audio device opens.
    static std::unique_ptr<AudioOutput> Open(const std::filesystem::path& resourcesRoot, std::string& error);
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    // Tops the device's queue up with the frame's sound.
    void Update(engine::Engine& engine);
    // What the device has still to play.
    double QueuedSeconds() const;

private:
    explicit AudioOutput(const std::filesystem::path& resourcesRoot)
        : bank_(resourcesRoot), mixdown_(bank_) {}

    SDL_AudioDeviceID device_ = 0;
    SoundBank bank_;
    AudioMixdown mixdown_;
    std::vector<float> buffer_;
};

}  // namespace frontend
