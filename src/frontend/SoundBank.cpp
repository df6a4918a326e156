/*
 * Finds a sound for an audio clip by name and hands out its amplitude at a given time. Of looks in
 * the cache first, then tries LoadRecording, and falls back to a generated placeholder when that
 * returns false. An empty samples_ is what marks a Sound as a placeholder, so a failed load must
 * leave the vector empty.
 */
#include "frontend/SoundBank.h"

#include <SDL.h>

#include <cstring>

#include "engine/audio/AudioClip.h"
#include "engine/core/Console.h"

namespace frontend {

float SoundBank::Sound::Sample(double seconds) const {
    if (samples_.empty())
        return placeholder_.Sample(seconds);
    if (seconds < 0)
        return 0;
    // The time is cut down to a whole sample without interpolation: 0.5 s reads index 24000. Past
    // the end the recording is silent.
    const auto i = static_cast<size_t>(seconds * kRate);
    return i < samples_.size() ? samples_[i] : 0.0f;
}

const SoundBank::Sound& SoundBank::Of(const engine::AudioClip& clip) {
    if (auto it = sounds_.find(clip.Name()); it != sounds_.end())
        return it->second;
    Sound sound;
    if (!LoadRecording(clip.Name(), sound.samples_))
        sound.placeholder_ = engine::PlaceholderSoundFor(clip.Name(), clip.Length());
    // The result is cached either way, so the disk is tried once per name. Map nodes don't move,
    // so the returned reference outlives later insertions.
    return sounds_.emplace(clip.Name(), std::move(sound)).first->second;
}

bool SoundBank::LoadRecording(const std::string& name, std::vector<float>& samples) const {
    const std::filesystem::path file = root_ / kRecordingsFolder / (name + ".wav");
    std::error_code ec;
    if (name.empty() || !std::filesystem::is_regular_file(file, ec))
        return false;
    SDL_AudioSpec spec{};
    Uint8* data = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(file.string().c_str(), &spec, &data, &bytes)) {
        engine::Console::LogWarning("frontend: the recording '" + file.string() + "' cannot be read (" +
                                    SDL_GetError() + "); its placeholder plays");
        return false;
    }
    SDL_AudioCVT cvt;
    bool ok = SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_F32SYS, 1, kRate) >= 0;
    if (ok) {
        // SDL converts in place and may need more room than the input on the way, so the buffer is
        // len_mult times its size.
        std::vector<Uint8> buffer(static_cast<size_t>(bytes) * static_cast<size_t>(cvt.len_mult));
        std::memcpy(buffer.data(), data, bytes);
        cvt.buf = buffer.data();
        cvt.len = static_cast<int>(bytes);
        ok = SDL_ConvertAudio(&cvt) == 0;
        if (ok) {
            // len_cvt counts bytes, hence the division to get samples.
            samples.resize(static_cast<size_t>(cvt.len_cvt) / sizeof(float));
            std::memcpy(samples.data(), buffer.data(), samples.size() * sizeof(float));
        }
    }
    SDL_FreeWAV(data);
    if (!ok)
        engine::Console::LogWarning("frontend: the recording '" + file.string() +
                                    "' cannot be converted; its placeholder plays");
    // A file that holds no samples counts as missing, so its placeholder is used.
    return ok && !samples.empty();
}

}  // namespace frontend
