/*
 * Covers the volumes the AudioManager writes to the mixer, its playlist, and its life inside a
 * scene. EnableMusic and EnableSounds turn the saved settings and the current world into decibels.
 * Initialize starts the track that the saved MusicId names, and a routine moves both on when a
 * track ends, until Dispose. Most tests drive the manager through the shared fixture; the last one
 * builds a container and a scene manager so that loading and leaving a scene does it.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/async/RoutineScheduler.h"
#include "engine/di/Container.h"
#include "engine/resources/SceneFile.h"
#include "engine/resources/TemplateInstantiator.h"
#include "engine/scene/SceneManager.h"
#include "infrastructure/AudioTestSupport.h"
#include "infrastructure/audio/AudioExtensions.h"
#include "infrastructure/audio/DataSounds.h"
#include "infrastructure/content/GameContent.h"
#include "support/TempFolder.h"

using audiotest::kHalfVolumeDb;
using game::AudioManager;
using game::SoundId;
using game::WorldState;

namespace {

class AudioManagerTest : public audiotest::AudioFixture {
protected:
    engine::AudioSource& Music() const { return *data.AudioSource; }
};

TEST_F(AudioManagerTest, MixerVolumesFollowTheSettingsAndTheWorld) {
    struct Case {
        const char* name;
        bool music, sound;
        WorldState world;
        float coreMusic, coreSfx, metaSfx;
    };
    // -80 is the muted level, 0 the open music and about -6 the open effects. With sound on,
    // exactly one of the two effect parameters is open: CoreSFX in a level or the event world,
    // MetaSFX in the arena. With sound off both are muted, whatever the world.
    const Case cases[] = {
        {"everything on in a level", true, true, WorldState::Core, 0, kHalfVolumeDb, -80},
        {"music off", false, true, WorldState::Core, -80, kHalfVolumeDb, -80},
        {"sound off in a level", true, false, WorldState::Core, 0, -80, -80},
        {"the event world plays the level's effects", true, true, WorldState::Event, 0, kHalfVolumeDb, -80},
        {"sound off in the event world", true, false, WorldState::Event, 0, -80, -80},
        {"the arena plays only its own effects", true, true, WorldState::Meta, 0, -80, kHalfVolumeDb},
        {"sound off in the arena", false, false, WorldState::Meta, -80, -80, -80},
    };
    manager.Load();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case sets both settings and the world anew, so the order of the cases does not
        // matter.
        General().MusicEnable = c.music;
        General().SoundEnable = c.sound;
        game::GameExtensions::CurrentWorldState = c.world;
        manager.EnableMusic();
        manager.EnableSounds();
        EXPECT_NEAR(Decibels(AudioManager::CORE_MUSIC), c.coreMusic, 0.001);
        EXPECT_NEAR(Decibels(AudioManager::CORE_SFX), c.coreSfx, 0.001);
        EXPECT_NEAR(Decibels(AudioManager::META_SFX), c.metaSfx, 0.001);
    }
}

TEST_F(AudioManagerTest, TheArenaSwitchTakesEffectWhenSoundsAreEnabledAgain) {
    manager.Initialize();
    EXPECT_NEAR(Decibels(AudioManager::CORE_SFX), kHalfVolumeDb, 0.001);
    game::GameExtensions::CurrentWorldState = WorldState::Meta;
    // Changing the world alone moves nothing: the volumes are written when EnableSounds runs, so
    // code that switches worlds has to call it afterwards.
    EXPECT_NEAR(Decibels(AudioManager::CORE_SFX), kHalfVolumeDb, 0.001);
    EXPECT_NEAR(Decibels(AudioManager::META_SFX), -80, 0.001);
    manager.EnableSounds();
    EXPECT_NEAR(Decibels(AudioManager::CORE_SFX), -80, 0.001);
    EXPECT_NEAR(Decibels(AudioManager::META_SFX), kHalfVolumeDb, 0.001);
}

TEST(AudioManagerPlaylist, ASavedPositionNamesItsTrack) {
    struct Case {
        int musicId;
        SoundId track;
    };
    // The playlist has six tracks and the position wraps around: 6 gives index 0 and 7 gives index
    // 1. For -1 the C++ remainder by 6 would be -1, outside the array, so a negative position has
    // to be brought up to index 5.
    const Case cases[] = {
        {0, SoundId::Music},  {1, SoundId::Music6},  {5, SoundId::Music5}, {6, SoundId::Music},
        {7, SoundId::Music6}, {-1, SoundId::Music5},  // a broken save still names a track
    };
    for (const Case& c : cases)
        EXPECT_EQ(AudioManager::kMusicIds[AudioManager::PlaylistIndex(c.musicId)], c.track) << c.musicId;
}

TEST_F(AudioManagerTest, ThePlaylistGoesOnFromTheSavedTrackAndRemembersEachStep) {
    // Set before Initialize, which reads it to pick the track: 7 wraps to index 1, Music6.
    General().MusicId = 7;
    manager.Initialize();
    EXPECT_EQ(Music().Clip(), AudioManager::GetAudioClip(SoundId::Music6));
    EXPECT_TRUE(Music().IsPlaying());

    manager.Next();
    // The saved position counts on without wrapping, 8 and not 2; only the lookup of the track
    // wraps it.
    EXPECT_EQ(General().MusicId, 8);
    EXPECT_EQ(Music().Clip(), AudioManager::GetAudioClip(SoundId::Music2));
    EXPECT_TRUE(Music().IsPlaying());

    // The track ends: the next one starts and the save moves on with it.
    const double length = Music().Clip()->Length();
    // Stops a second short of the end to show that the track is not cut early. The next 1.5 s
    // carry it half a second past the end.
    Run(length - 1);
    EXPECT_EQ(General().MusicId, 8);
    Run(1.5);
    EXPECT_EQ(General().MusicId, 9);
    EXPECT_EQ(Music().Clip(), AudioManager::GetAudioClip(SoundId::Music3));
    EXPECT_TRUE(Music().IsPlaying());

    // Muted music goes on all the same.
    General().MusicEnable = false;
    manager.EnableMusic();
    // Muting acts on the mixer only, so the source plays on and the track still ends. One step
    // longer than the whole clip moves the playlist by a single track, from 9 to 10.
    engine.Step(Music().Clip()->Length() + 0.1);
    EXPECT_EQ(General().MusicId, 10);
}

TEST_F(AudioManagerTest, TheMusicPlaysThroughTheGroupItsVolumeSets) {
    manager.Initialize();
    ASSERT_NE(Music().OutputGroup(), nullptr);
    EXPECT_EQ(Music().OutputGroup()->Name(), AudioManager::MUSIC_GROUP);
    General().MusicEnable = false;
    manager.EnableMusic();
    // Reads the level of the group rather than of the parameter. Together with the output group
    // checked above, this proves that the setting reaches the music that is heard, while the
    // effects keep their level.
    EXPECT_FLOAT_EQ(data.AudioMixer->GroupDecibels(AudioManager::MUSIC_GROUP), -80);
    EXPECT_NEAR(data.AudioMixer->GroupDecibels(game::AudioExtensions::CORE_SFX_GROUP), kHalfVolumeDb, 0.001);
}

TEST_F(AudioManagerTest, DisposingStopsThePlaylist) {
    manager.Initialize();
    // The playlist is the only routine running on the engine, so the count tells whether it is
    // alive.
    EXPECT_EQ(engine.Routines().Count(), 1u);
    manager.Dispose();
    EXPECT_EQ(engine.Routines().Count(), 0u);
    // Goes past the end of the track and one frame further, so a playlist still alive would have
    // moved MusicId off 0.
    engine.Step(Music().Clip()->Length() + 0.1);
    engine.Step(audiotest::kFrame);
    EXPECT_EQ(General().MusicId, 0);
}

// The installer in a scene file: the manager starts with the scene and its playlist ends with it.
TEST(AudioManagerInstallerTest, TheSceneStartsTheMusicAndItsEndStopsThePlaylist) {
    // This test runs without the fixture, so it clears the static state itself.
    AudioManager::ResetStaticState();
    game::SaveLoadService::ResetStorage();
    testsupport::TempFolder dir;
    const std::filesystem::path shipped = engine::ResourceStore::DefaultRoot();
    // The shipped mixer and sound records are copied beside the handwritten scenes, so that one
    // store finds both. The folders are made first because copy_file does not create them.
    for (const char* file : {"Audio/GameAudioMixer.mixer.json", "StaticData/DataSounds.json"}) {
        std::filesystem::create_directories((dir.Path() / file).parent_path());
        std::filesystem::copy_file(shipped / file, dir.Path() / file);
    }
    dir.Write("Scenes/_manifest.json", R"(["Level", "Empty"])");
    dir.Write("Scenes/Empty.scene.json", R"({"name": "Empty"})");
    // With playOnAwake off, the source does not start by itself, so music that plays after the
    // load was started by the manager.
    dir.Write("Scenes/Level.scene.json", R"({
      "name": "Level",
      "installers": [{"type": "AudioManagerInstaller", "settings": {
        "audioSource": {"object": "AudioManager"}, "audioMixer": {"mixer": "Audio/GameAudioMixer"}}}],
      "objects": [{"name": "AudioManager", "components": [{"type": "AudioSource", "fields": {"playOnAwake": false}}]}]
    })");
    engine::ContentRegistry content;
    game::RegisterGameContent(content);
    engine::Engine engine;
    engine::ResourceStore store(dir.Path(), content);
    engine::TemplateInstantiator instantiator(engine, store);
    engine::Container container(engine);
    engine::SceneManager scenes(engine, container);
    engine::RegisterSceneFiles(scenes, store, instantiator);
    // The engine, the store and the routine runner are bound at application level before Start, so
    // that they are there when the scene's installer builds its manager.
    container.App().Bind<engine::Engine>().FromInstance(engine);
    container.App().Bind<engine::ResourceStore>().FromInstance(store);
    container.App().Bind<game::RoutineRunner>().Construct<engine::Engine>();
    container.App().Start();

    // Loading goes on over several frames. The limit of 30 turns a load that hangs into a failure.
    // ASSERT_TRUE inside the lambda leaves only the lambda, so the test itself goes on after it.
    auto load = [&](const char* name) {
        auto op = scenes.LoadAsync(name, engine::LoadSceneMode::Single);
        for (int i = 0; i < 30 && !op->IsDone(); ++i)
            engine.Step(audiotest::kFrame);
        ASSERT_TRUE(op->IsDone()) << name;
    };
    load("Level");
    // The message is built only on failure, so front() is not called on an empty list.
    ASSERT_TRUE(store.Issues().Empty()) << store.Issues().All().front().Describe();
    auto* music = engine.FindObjectOfType<engine::AudioSource>();
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_EQ(music->Clip(), AudioManager::GetAudioClip(SoundId::Music));
    // The manager uses the very mixer object the store hands out, not a copy of it.
    EXPECT_EQ(AudioManager::AudioMixer(), store.FindMixer("Audio/GameAudioMixer"));
    EXPECT_EQ(engine.Routines().Count(), 1u);

    // Single mode replaces Level, and leaving that scene has to end the playlist without a call to
    // Dispose from here.
    load("Empty");
    EXPECT_EQ(engine.Routines().Count(), 0u);
    // Gives a playlist that outlived its scene the time to move on; MusicId staying at 0 shows
    // that none did.
    engine.Step(200);
    engine.Step(audiotest::kFrame);
    EXPECT_EQ(game::SaveLoadService::Storage().GeneralData->MusicId, 0);
    scenes.Quit();
    AudioManager::ResetStaticState();
}

}  // namespace
