/*
 * Runs the background playlist as a routine and keeps the mixer and the clip table that the sound
 * helpers read. Initialize loads both, applies the saved switches and starts the playlist, which
 * then steps through the tracks by the saved MusicId. Mixer and clips are static, so lookups need
 * no instance and still work after Dispose. Switching music off only mutes its volume; the
 * playlist keeps running.
 */
#include "infrastructure/audio/AudioManager.h"

#include <string>

#include "engine/core/Console.h"
#include "engine/resources/ResourceStore.h"
#include "infrastructure/audio/DataAudioManager.h"
#include "infrastructure/audio/DataSounds.h"
#include "infrastructure/bootstrap/RoutineRunner.h"
#include "infrastructure/save/SaveLoadService.h"
#include "infrastructure/shared/GameExtensions.h"
#include "infrastructure/staticdata/AssetPath.h"

namespace game {

AudioManager::AudioManager(DataAudioManager& data, engine::ResourceStore& resources, RoutineRunner& routines)
    : data_(data), resources_(resources), routines_(routines) {}

void AudioManager::Initialize() {
    // Load comes first: the volume calls need the mixer, and the playlist needs the clips.
    Load();
    EnableMusic();
    EnableSounds();
    musicAudioSource_ = data_.AudioSource;
    if (!musicAudioSource_) {
        engine::Console::LogError("AudioManager: the scene gives no music source, so no music plays");
        return;
    }
    // Through the group the music switch mutes.
    if (!musicAudioSource_->OutputGroup())
        musicAudioSource_->SetOutputGroup(GetAudioMixerGroup(MUSIC_GROUP));
    StartPlaylist();
}

void AudioManager::Dispose() {
    // The handle is emptied after the stop, so a second Dispose has nothing left to stop.
    routines_.Stop(playlist_);
    playlist_ = {};
}

void AudioManager::Load() {
    audioMixer_ = data_.AudioMixer;
    // Cleared because the table is static: entries of an earlier load would otherwise count as
    // duplicates and win over the new ones.
    clips_.clear();
    DataSounds record;
    // A record that does not fit is reported by the store; whatever was read still plays.
    resources_.LoadRecord(AssetPath::DataSounds, record);
    for (const Sounds& sound : record.Sounds) {
        if (clips_.contains(sound.SoundId)) {
            engine::Console::LogError("AudioManager: the sound " +
                                      std::string(engine::EnumName(sound.SoundId)) +
                                      " is listed twice; the first clip is kept");
            continue;
        }
        clips_.emplace(sound.SoundId, engine::AudioClip::FromRecord(sound.AudioClip));
    }
}

void AudioManager::EnableMusic() {
    const GeneralData& general = *SaveLoadService::Storage().GeneralData;
    SetVolume(CORE_MUSIC, general.MusicEnable ? MUSIC_VOLUME : 0);
}

void AudioManager::EnableSounds() {
    const GeneralData& general = *SaveLoadService::Storage().GeneralData;
    // Core and Event share the core effect group. In a world that is none of the three both effect
    // groups are silent.
    const WorldState world = GameExtensions::CurrentWorldState;
    const bool core = world == WorldState::Core || world == WorldState::Event;
    SetVolume(CORE_SFX, general.SoundEnable && core ? SFX_VOLUME : 0);
    SetVolume(META_SFX, general.SoundEnable && world == WorldState::Meta ? SFX_VOLUME : 0);
}

// The old routine is stopped before MusicId moves, so it cannot add its own step when the track
// ends. The new routine then reads the raised position and plays from there.
void AudioManager::Next() {
    routines_.Stop(playlist_);
    playlist_ = {};
    ++SaveLoadService::Storage().GeneralData->MusicId;
    StartPlaylist();
}

void AudioManager::StartPlaylist() {
    if (musicAudioSource_)
        playlist_ = routines_.Run(Playlist());
}

// The source is held by handle and tested again after each wait, because it can be destroyed while
// the routine sleeps. MusicId is read anew for each track, so the save alone decides what plays
// next.
engine::Routine AudioManager::Playlist() {
    while (true) {
        engine::AudioSource* source = musicAudioSource_.Get();
        if (!source)
            co_return;
        const int musicId = SaveLoadService::Storage().GeneralData->MusicId;
        source->SetClip(GetAudioClip(kMusicIds[PlaylistIndex(musicId)]));
        source->Play();
        // At least one frame per track, so a track that cannot play does not spin.
        do {
            const engine::WaitFrame frame;
            co_await frame;
        } while (musicAudioSource_ && musicAudioSource_->IsPlaying());
        // Leaving before the increment keeps the interrupted track as the saved one, so it starts
        // again next time.
        if (!musicAudioSource_)
            co_return;
        ++SaveLoadService::Storage().GeneralData->MusicId;
    }
}

// MusicId grows without wrapping and is folded here: with 6 tracks, 7 gives 1. For -1 the
// remainder is -1, adding 6 gives 5, the last track.
size_t AudioManager::PlaylistIndex(int musicId) {
    const int count = static_cast<int>(kMusicIds.size());
    // A broken save may hold a negative position; it still names a track.
    return static_cast<size_t>((musicId % count + count) % count);
}

std::shared_ptr<engine::AudioClip> AudioManager::GetAudioClip(SoundId id) {
    auto it = clips_.find(id);
    return it == clips_.end() ? nullptr : it->second;
}

std::shared_ptr<engine::AudioMixerGroup> AudioManager::GetAudioMixerGroup(std::string_view name) {
    if (!audioMixer_)
        return nullptr;
    auto groups = audioMixer_->FindMatchingGroups(name);
    return groups.empty() ? nullptr : groups.front();
}

// Takes a linear volume and converts it to the decibels the mixer parameter expects. Without a
// mixer the call does nothing.
void AudioManager::SetVolume(std::string_view parameter, float volume) {
    if (audioMixer_)
        audioMixer_->SetFloat(parameter, engine::AudioMixer::VolumeToDecibels(volume));
}

void AudioManager::ResetStaticState() {
    audioMixer_.reset();
    clips_.clear();
}

}  // namespace game
