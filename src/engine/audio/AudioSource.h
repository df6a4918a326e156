#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/data/Enum.h"
#include "engine/scene/Component.h"

namespace engine {

#define ANVIL_AUDIO_ROLLOFF(X) X(Logarithmic) X(Linear)
ANVIL_ENUM(AudioRolloff, ANVIL_AUDIO_ROLLOFF)

// Plays a clip through a mixer group. Headless it is state only: a source that does not loop
// stops playing once its clip's length has passed on unscaled time (pitch shortens it), whatever
// the time scale. Disabling the source stops it.
class AudioSource : public Component {
public:
    const std::shared_ptr<AudioClip>& Clip() const { return clip_; }
    void SetClip(std::shared_ptr<AudioClip> clip) { clip_ = std::move(clip); }
    float Volume() const { return volume_; }
    void SetVolume(float v) { volume_ = v < 0 ? 0 : (v > 1 ? 1 : v); }
    float Pitch() const { return pitch_; }
    void SetPitch(float p) { pitch_ = p; }
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    bool Mute() const { return mute_; }
    void SetMute(bool mute) { mute_ = mute; }
    bool PlayOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }
    const std::shared_ptr<AudioMixerGroup>& OutputGroup() const { return group_; }
    void SetOutputGroup(std::shared_ptr<AudioMixerGroup> group) { group_ = std::move(group); }

    // 3D settings: 0 is flat 2D, 1 fully spatial.
    float SpatialBlend() const { return spatialBlend_; }
    void SetSpatialBlend(float b) { spatialBlend_ = b < 0 ? 0 : (b > 1 ? 1 : b); }
    float MinDistance() const { return minDistance_; }
    void SetMinDistance(float d) { minDistance_ = d; }
    float MaxDistance() const { return maxDistance_; }
    void SetMaxDistance(float d) { maxDistance_ = d; }
    AudioRolloff Rolloff() const { return rolloff_; }
    void SetRolloff(AudioRolloff r) { rolloff_ = r; }

    // From the start. Without a clip, or on a source that is not active and enabled, it warns and
    // does nothing.
    void Play();
    void Stop();
    bool IsPlaying() const;
    // How often Play started the clip: a new number is a new start, also of the same clip.
    int PlayCount() const { return plays_; }
    // Seconds into the clip.
    float Time() const;
    // The one-shots it has played, for tests and the front end.
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1);
    int OneShotCount() const { return oneShots_; }

protected:
    void OnEnable() override;
    void OnDisable() override { playing_ = false; }

private:
    double Elapsed() const;

    std::shared_ptr<AudioClip> clip_;
    std::shared_ptr<AudioMixerGroup> group_;
    float volume_ = 1;
    float pitch_ = 1;
    bool loop_ = false;
    bool mute_ = false;
    bool playOnAwake_ = true;
    float spatialBlend_ = 0;
    float minDistance_ = 1;
    float maxDistance_ = 500;
    AudioRolloff rolloff_ = AudioRolloff::Logarithmic;
    bool playing_ = false;
    bool awoken_ = false;
    double startedAt_ = 0;  // unscaled time
    int oneShots_ = 0;
    int plays_ = 0;
};

}  // namespace engine
