#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "infrastructure/audio/SoundId.h"

namespace adapters {
class IHaptics;
}

namespace engine {
class Button;
class Engine;
}  // namespace engine

namespace game {

// One-shot and looping sounds as scene objects, and the tap feedback of buttons.
class AudioExtensions {
public:
    static constexpr std::string_view CORE_SFX_GROUP = "Core-SFX";
    static constexpr std::string_view META_SFX_GROUP = "Meta-SFX";
    static constexpr float CLICK_VOLUME = 0.5f;
    // Real time, so a click under a time scale of 0 still acts.
    static constexpr double CLICK_DELAY_SECONDS = 0.1;

    // The registry's clip on the level world's effect group; nothing when it has none.
    static void Play(engine::Engine& engine, SoundId id, float volume = 1);
    // The same on the arena's effect group.
    static void PlayMeta(engine::Engine& engine, SoundId id, float volume = 1);
    // A "Sound2D" object plays the clip once through the group and is destroyed after the clip's
    // length of real time, whatever the time scale.
    static void Play2D(engine::Engine& engine, const std::shared_ptr<engine::AudioClip>& clip, float volume,
                       std::string_view group);
    // A "Sound3D" object at the position, fully spatial with a linear roll-off between the
    // distances, plays the clip once and is destroyed after its length of real time.
    static void Play3D(engine::Engine& engine, const std::shared_ptr<engine::AudioClip>& clip,
                       const engine::Vector3& position, float volume, float minDistance, float maxDistance);
    // A "Sound2DLoop" object that loops the clip until the caller stops it; empty without a clip.
    static engine::Handle<engine::AudioSource> Play2DLoop(engine::Engine& engine,
                                                          const std::shared_ptr<engine::AudioClip>& clip,
                                                          float volume);

    // Adds one click listener: a light haptic through `vibro` when given, the sound at 0.5 on the
    // level's effect group, then the action. With useDelay all of it comes 0.1 s of real time after
    // the click, on a routine of the button, so a button switched off or destroyed meanwhile does
    // nothing. Each call adds another listener.
    static void ClickWithSound(engine::Button& button, std::function<void()> action,
                               adapters::IHaptics* vibro = nullptr, SoundId soundId = SoundId::Tap,
                               bool useDelay = true);
};

}  // namespace game
