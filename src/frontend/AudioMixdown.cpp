/*
 * Sums the playing sources into one mono buffer, with a voice per source that remembers where in
 * the clip the next block begins. Voices advance by samples rendered, so consecutive blocks join
 * without gaps, and those not met in a pass are dropped at its end.
 */
#include "frontend/AudioMixdown.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/runtime/Engine.h"
#include "frontend/SoundBank.h"

namespace frontend {

float AudioMixdown::GroupGain(const engine::AudioSource& source) {
    const auto& group = source.OutputGroup();
    if (!group)
        return 1;
    const auto mixer = group->Mixer();
    return mixer ? engine::AudioMixer::DecibelsToVolume(mixer->GroupDecibels(group->Name())) : 1.0f;
}

void AudioMixdown::Render(engine::Engine& engine, float* out, int frames) {
    std::fill(out, out + frames, 0.0f);
    const engine::AudioSystem& audio = engine::AudioSystem::Of(engine);
    // The buffer is already silent, and the voices keep their positions for when sound resumes.
    if (audio.Paused())
        return;
    for (auto& [id, voice] : voices_)
        voice.heard = false;
    const double step = 1.0 / SoundBank::kRate;
    for (engine::AudioSource* source : engine.FindObjectsOfType<engine::AudioSource>()) {
        if (!source->IsPlaying() || !source->Clip())
            continue;
        const engine::ObjectId objectId = source->Id();
        // Index in the high half, generation in the low: index 3, generation 2 gives 3 * 2^32 + 2,
        // so a reused index gets a new voice.
        const uint64_t key = (static_cast<uint64_t>(objectId.index) << 32) | objectId.generation;
        Voice& voice = voices_[key];
        // A new play count means the clip was started again, so the voice takes up the source's
        // own time.
        if (voice.plays != source->PlayCount()) {
            voice.plays = source->PlayCount();
            voice.position = source->Time();
        }
        voice.heard = true;
        const double start = voice.position;
        // Advances before the gain test, so a muted source is at the right place when unmuted.
        voice.position += frames * step;
        const float gain =
            source->Mute() ? 0.0f : source->Volume() * GroupGain(*source) * audio.ListenerVolume();
        if (gain <= 0)
            continue;
        const SoundBank::Sound& sound = bank_.Of(*source->Clip());
        const double length = source->Clip()->Length();
        for (int i = 0; i < frames; ++i) {
            double t = start + i * step;
            // The position itself never wraps: at 5 s into a 2 s loop the sample comes from 1 s.
            if (source->Loop() && length > 0)
                t = std::fmod(t, length);
            else if (t >= length)
                break;
            out[i] += gain * sound.Sample(t);
        }
    }
    std::erase_if(voices_, [](const auto& entry) { return !entry.second.heard; });
    for (int i = 0; i < frames; ++i)
        out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace frontend
