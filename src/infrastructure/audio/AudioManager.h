#pragma once

#include <array>
#include <map>
#include <memory>
#include <string_view>

#include "engine/async/Routine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/di/Lifecycle.h"
#include "infrastructure/audio/SoundId.h"

namespace engine {
class ResourceStore;
}

namespace game {

struct DataAudioManager;
class RoutineRunner;

// Background music as an endless playlist that keeps its place in the save, the sound registry and
// the mixer volumes that follow the player's settings and the world the player is in.
class AudioManager : public engine::IInitializable, public engine::IDisposable {
public:
    // Exposed mixer parameters, in decibels.
    static constexpr std::string_view CORE_MUSIC = "CoreMusic";
    static constexpr std::string_view CORE_SFX = "CoreSFX";
    static constexpr std::string_view META_SFX = "MetaSFX";
    // The mixer group the music plays through, whose volume CORE_MUSIC sets.
    static constexpr std::string_view MUSIC_GROUP = "Music";
    static constexpr float MUSIC_VOLUME = 1.0f;
    static constexpr float SFX_VOLUME = 0.5f;
    // The playlist, in play order.
    static constexpr std::array<SoundId, 6> kMusicIds = {SoundId::Music,  SoundId::Music6, SoundId::Music2,
                                                         SoundId::Music3, SoundId::Music4, SoundId::Music5};

    AudioManager(DataAudioManager& data, engine::ResourceStore& resources, RoutineRunner& routines);

    // Loads the registry, sets the volumes and starts the playlist.
    void Initialize() override;
    // Stops the playlist: its routine runs on the app-wide runner and must not outlive the scene.
    void Dispose() override;

    // Takes the mixer of the scene and builds the clip table from the sound records.
    void Load();
    void EnableMusic();
    // Only the effect group of the current world is audible; call again after the world changes.
    void EnableSounds();
    // The following track, at once; the save remembers it.
    void Next();

    // None when the registry has no clip for the id.
    static std::shared_ptr<engine::AudioClip> GetAudioClip(SoundId id);
    // The first group of the mixer whose name starts with the text; none without a mixer.
    static std::shared_ptr<engine::AudioMixerGroup> GetAudioMixerGroup(std::string_view name);
    static const std::shared_ptr<engine::AudioMixer>& AudioMixer() { return audioMixer_; }
    // Position in the playlist for a saved MusicId.
    static size_t PlaylistIndex(int musicId);
    // No mixer and no clips, as in a fresh process. For tests.
    static void ResetStaticState();

private:
    engine::Routine Playlist();
    void StartPlaylist();
    static void SetVolume(std::string_view parameter, float volume);

    inline static std::shared_ptr<engine::AudioMixer> audioMixer_;
    inline static std::map<SoundId, std::shared_ptr<engine::AudioClip>> clips_;

    DataAudioManager& data_;
    engine::ResourceStore& resources_;
    RoutineRunner& routines_;
    engine::Handle<engine::AudioSource> musicAudioSource_;
    engine::RoutineHandle playlist_;
};

}  // namespace game
