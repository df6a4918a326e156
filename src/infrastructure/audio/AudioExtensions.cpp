/*
 * Plays sounds by creating a scene object with an audio source for each one, and wires buttons to
 * haptics, sound and action. The calls by SoundId look up clip and mixer group in AudioManager's
 * static registry, so they find nothing until its Load has run. One-shot sounds start a routine
 * that destroys their object; loops are left to the caller. Button clicks end in the same Feedback
 * step, either at once or after a delay.
 */
#include "infrastructure/audio/AudioExtensions.h"

#include <string>

#include "adapters/device/Haptics.h"
#include "engine/core/Console.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "infrastructure/audio/AudioManager.h"

namespace game {

namespace {

// The handle is looked up again after the wait, since the object may be gone by then, for example
// with its scene.
engine::Routine DestroyAfterRealSeconds(engine::Handle<engine::GameObject> object, double seconds) {
    const engine::WaitRealSeconds wait{seconds};
    co_await wait;
    if (engine::GameObject* o = object.Get())
        o->Destroy();
}

// A source on a new root object, playing the clip once and gone when it ends.
engine::AudioSource& PlayOnce(engine::Engine& engine, const char* name,
                              const std::shared_ptr<engine::AudioClip>& clip, float volume) {
    engine::GameObject& object = engine.CreateObject(name);
    auto& source = object.AddComponent<engine::AudioSource>();
    source.SetClip(clip);
    source.SetVolume(volume);
    source.Play();
    // The clip must not be null here; Play2D and Play3D check it first. The routine belongs to the
    // source, so it ends with the object it is meant to destroy.
    source.StartRoutine(DestroyAfterRealSeconds(engine::Handle<engine::GameObject>(object), clip->Length()));
    return source;
}

// The action comes last, so haptic and sound have already started if it closes the window or
// changes the scene. A null vibro and an empty action are both allowed.
void Feedback(engine::Engine& engine, const std::function<void()>& action, adapters::IHaptics* vibro,
              SoundId soundId) {
    if (vibro)
        vibro->LightImpact();
    AudioExtensions::Play(engine, soundId, AudioExtensions::CLICK_VOLUME);
    if (action)
        action();
}

// The parameters are taken by value because the routine outlives the call that starts it; a
// reference to the listener's action could dangle after the wait.
engine::Routine DelayedFeedback(engine::Handle<engine::Button> button, std::function<void()> action,
                                adapters::IHaptics* vibro, SoundId soundId) {
    const engine::WaitRealSeconds wait{AudioExtensions::CLICK_DELAY_SECONDS};
    co_await wait;
    if (engine::Button* b = button.Get())
        Feedback(b->GetEngine(), action, vibro, soundId);
}

}  // namespace

void AudioExtensions::Play(engine::Engine& engine, SoundId id, float volume) {
    Play2D(engine, AudioManager::GetAudioClip(id), volume, CORE_SFX_GROUP);
}

void AudioExtensions::PlayMeta(engine::Engine& engine, SoundId id, float volume) {
    Play2D(engine, AudioManager::GetAudioClip(id), volume, META_SFX_GROUP);
}

void AudioExtensions::Play2D(engine::Engine& engine, const std::shared_ptr<engine::AudioClip>& clip,
                             float volume, std::string_view group) {
    if (!clip)
        return;
    std::shared_ptr<engine::AudioMixerGroup> output = AudioManager::GetAudioMixerGroup(group);
    // Without any mixer a missing group is expected and stays quiet; the warning is for a mixer
    // that lacks the name. The sound plays in both cases.
    if (!output && AudioManager::AudioMixer()) {
        engine::Console::LogWarning("The mixer has no group '" + std::string(group) + "'; '" + clip->Name() +
                                    "' plays unrouted");
    }
    PlayOnce(engine, "Sound2D", clip, volume).SetOutputGroup(std::move(output));
}

// No mixer group is set, so the volumes AudioManager sets for effects do not reach this sound
// through a group.
void AudioExtensions::Play3D(engine::Engine& engine, const std::shared_ptr<engine::AudioClip>& clip,
                             const engine::Vector3& position, float volume, float minDistance,
                             float maxDistance) {
    if (!clip)
        return;
    engine::AudioSource& source = PlayOnce(engine, "Sound3D", clip, volume);
    source.GetTransform().SetPosition(position);
    source.SetSpatialBlend(1);
    source.SetRolloff(engine::AudioRolloff::Linear);
    source.SetMinDistance(minDistance);
    source.SetMaxDistance(maxDistance);
}

engine::Handle<engine::AudioSource> AudioExtensions::Play2DLoop(
    engine::Engine& engine, const std::shared_ptr<engine::AudioClip>& clip, float volume) {
    if (!clip)
        return {};
    // No routine destroys this object, so the returned handle is the caller's means to end the
    // loop.
    auto& source = engine.CreateObject("Sound2DLoop").AddComponent<engine::AudioSource>();
    source.SetClip(clip);
    source.SetVolume(volume);
    source.SetLoop(true);
    source.Play();
    return engine::Handle<engine::AudioSource>(source);
}

void AudioExtensions::ClickWithSound(engine::Button& button, std::function<void()> action,
                                     adapters::IHaptics* vibro, SoundId soundId, bool useDelay) {
    // The listener holds the button by handle and owns its copy of the action, but vibro is a
    // plain pointer that must stay valid as long as the button can be clicked. The action is
    // copied for each delayed click, so the listener can fire again.
    button.AddClickListener([self = engine::Handle<engine::Button>(button), action = std::move(action), vibro,
                             soundId, useDelay] {
        engine::Button* b = self.Get();
        if (!b)
            return;
        if (useDelay)
            b->StartRoutine(DelayedFeedback(self, action, vibro, soundId));
        else
            Feedback(b->GetEngine(), action, vibro, soundId);
    });
}

}  // namespace game
