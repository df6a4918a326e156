/*
 * Models playback by arithmetic on the unscaled clock. Play stores a start time, and IsPlaying and
 * Time derive the position from it when asked. Nothing clears playing_ when a clip runs out; the
 * end is found by comparing elapsed time with the length.
 */
#include "engine/audio/AudioSource.h"

#include <cmath>

#include "engine/core/Console.h"
#include "engine/runtime/Engine.h"

namespace engine {

void AudioSource::Play() {
    if (!IsActiveAndEnabled()) {
        Console::LogWarning("AudioSource on '" + GetGameObject().Name() +
                            "' cannot play while it is disabled");
        return;
    }
    if (!clip_) {
        Console::LogWarning("AudioSource on '" + GetGameObject().Name() + "' has no clip to play");
        return;
    }
    playing_ = true;
    ++plays_;
    startedAt_ = GetEngine().GetTime().UnscaledTime();
}

void AudioSource::Stop() {
    playing_ = false;
}

double AudioSource::Elapsed() const {
    // Three seconds at pitch 2 or -2 count as six. The current pitch applies to the whole time
    // since the start.
    return (GetEngine().GetTime().UnscaledTime() - startedAt_) * std::abs(static_cast<double>(pitch_));
}

bool AudioSource::IsPlaying() const {
    if (!playing_ || !clip_)
        return false;
    return loop_ || Elapsed() < clip_->Length();
}

float AudioSource::Time() const {
    if (!IsPlaying())
        return 0;
    const double length = clip_->Length();
    const double t = Elapsed();
    // Seven seconds into a looping three-second clip reads 1. A zero length skips fmod, which
    // would give NaN.
    return static_cast<float>(loop_ && length > 0 ? std::fmod(t, length) : t);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float /*volumeScale*/) {
    if (!clip) {
        Console::LogWarning("AudioSource on '" + GetGameObject().Name() + "': PlayOneShot without a clip");
        return;
    }
    ++oneShots_;
}

void AudioSource::OnEnable() {
    if (awoken_)
        return;
    // Set even when nothing plays, so later enables do not start the clip.
    awoken_ = true;
    if (playOnAwake_ && clip_)
        Play();
}

}  // namespace engine
