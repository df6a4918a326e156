#pragma once

#include <cstddef>
#include <cstdint>
#include <map>

namespace engine {
class AudioSource;
class Engine;
}  // namespace engine

namespace frontend {

class SoundBank;

// What the engine's playing sources sound like together: each at its volume, through the volume
// of its mixer group (the group's bound parameters in dB; -80 dB and below is silence), at the
// listener's volume.
class AudioMixdown {
public:
    explicit AudioMixdown(SoundBank& bank) : bank_(bank) {}

    // Writes `frames` mono samples at the bank's rate, starting where each source's clip stands
    // now, and moves every source's voice on by as much. Silence while the audio is paused.
    void Render(engine::Engine& engine, float* out, int frames);
    size_t VoiceCount() const { return voices_.size(); }

    // The linear gain of the source's mixer group.
    static float GroupGain(const engine::AudioSource& source);

private:
    struct Voice {
        int plays = 0;
        double position = 0;  // seconds into the clip
        bool heard = false;
    };

    SoundBank& bank_;
    // By the source's object id.
    std::map<uint64_t, Voice> voices_;
};

}  // namespace frontend
