/*
 * Sends one faulty list of sound records down two paths. The resource check has to report the
 * faults by file and path, together with those of a thin mixer and two scenes written beside the
 * list. AudioManager::Load has to cope with the same list at run time, and its result is read back
 * through the static clip lookup. Both tests work in a temporary folder, so the shipped content
 * plays no part.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/resources/ResourceCheck.h"
#include "engine/resources/ResourceStore.h"
#include "engine/runtime/Engine.h"
#include "infrastructure/audio/AudioManager.h"
#include "infrastructure/audio/DataAudioManager.h"
#include "infrastructure/bootstrap/RoutineRunner.h"
#include "infrastructure/content/GameContent.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace {

// Holds three faults: Tap has two records, Music has a clip of length 0, and Music6 has no record
// at all. Other absent sounds, such as Upgrade, are not expected among the issues, so only the
// music tracks are treated as a complete set here.
constexpr const char* kBrokenSounds = R"({"Sounds": [
  {"SoundId": "Tap", "AudioClip": {"name": "tap_a", "length": 0.1}},
  {"SoundId": "Tap", "AudioClip": {"name": "tap_b", "length": 0.2}},
  {"SoundId": "Music", "AudioClip": {"name": "m1", "length": 0}},
  {"SoundId": "Music2", "AudioClip": {"name": "m2", "length": 90}},
  {"SoundId": "Music3", "AudioClip": {"name": "m3", "length": 90}},
  {"SoundId": "Music4", "AudioClip": {"name": "m4", "length": 90}},
  {"SoundId": "Music5", "AudioClip": {"name": "m5", "length": 90}}
]})";

TEST(AudioContent, TheResourceCheckReportsBrokenSoundRecordsAndAnIncompleteOrUnboundMixer) {
    testsupport::TempFolder dir;
    dir.Write("StaticData/DataSounds.json", kBrokenSounds);
    // The mixer has one group of the three wanted and two of the three parameters, neither tied to
    // a group. That gives five issues on the scene that uses it: two missing groups, one missing
    // parameter and two parameters that set no group's volume.
    dir.Write("Audio/Thin.mixer.json", R"({"name": "Thin", "groups": ["Core-SFX"],
        "parameters": [{"name": "CoreMusic"}, {"name": "CoreSFX"}]})");
    dir.Write("Scenes/Level.scene.json", R"({"name": "Level",
      "installers": [{"type": "AudioManagerInstaller", "settings": {
        "audioSource": {"object": "AudioManager"}, "audioMixer": {"mixer": "Audio/Thin"}}}],
      "objects": [{"name": "AudioManager", "components": [{"type": "AudioSource"}]}]})");
    // Without settings, both references of the installer are reported as required.
    dir.Write("Scenes/Bare.scene.json",
              R"({"name": "Bare", "installers": [{"type": "AudioManagerInstaller"}]})");
    engine::ContentRegistry registry;
    game::RegisterGameContent(registry);
    const engine::ResourceIssues issues = engine::CheckResources(dir.Path(), registry);

    struct Expected {
        const char* file;
        const char* path;
        const char* fragment;
    };
    // Paths count from 0, so Sounds[1] is the second Tap record: the repeat is reported, not the
    // first entry. File and path must match exactly, the message only by a fragment.
    const Expected expected[] = {
        {"StaticData/DataSounds.json", "Sounds[1].SoundId", "Tap is listed twice"},
        {"StaticData/DataSounds.json", "Sounds[2].AudioClip", "length above 0"},
        {"StaticData/DataSounds.json", "Sounds", "no clip for the music track Music6"},
        {"Scenes/Level.scene.json", "installers[0].AudioManagerInstaller.audioMixer", "no group 'Meta-SFX'"},
        {"Scenes/Level.scene.json", "installers[0].AudioManagerInstaller.audioMixer",
         "no parameter 'MetaSFX'"},
        {"Scenes/Level.scene.json", "installers[0].AudioManagerInstaller.audioMixer", "no group 'Music'"},
        {"Scenes/Level.scene.json", "installers[0].AudioManagerInstaller.audioMixer",
         "'CoreMusic' of the mixer 'Thin' must set the volume of the group 'Music'"},
        {"Scenes/Level.scene.json", "installers[0].AudioManagerInstaller.audioMixer",
         "'CoreSFX' of the mixer 'Thin' must set the volume of the group 'Core-SFX'"},
        {"Scenes/Bare.scene.json", "installers[0].AudioManagerInstaller.audioSource", "required"},
        {"Scenes/Bare.scene.json", "installers[0].AudioManagerInstaller.audioMixer", "required"},
    };
    for (const Expected& e : expected) {
        bool found = false;
        for (const auto& i : issues.All())
            found |= i.file == e.file && i.path == e.path && i.message.find(e.fragment) != std::string::npos;
        EXPECT_TRUE(found) << e.file << " " << e.path << ": " << e.fragment;
    }
    // The loop above only finds missing issues; the count also catches surplus ones. Three come
    // from the sound list, five from Level and two from Bare, ten in all.
    EXPECT_EQ(issues.Size(), std::size(expected));
}

TEST(AudioContent, ASoundListedTwiceKeepsItsFirstClipAtRunTime) {
    // Clips are looked up through static calls, so what an earlier test loaded has to go first,
    // and this test clears its own at the end.
    game::AudioManager::ResetStaticState();
    testsupport::TempFolder dir;
    dir.Write("StaticData/DataSounds.json", kBrokenSounds);
    engine::ContentRegistry registry;
    engine::ResourceStore store(dir.Path(), registry);
    engine::Engine engine;
    game::RoutineRunner routines(engine);
    game::DataAudioManager data;
    game::AudioManager manager(data, store, routines);
    testsupport::LogCapture logs;
    manager.Load();
    // Stops the test here if Tap was not loaded, since the next line dereferences the clip.
    ASSERT_TRUE(game::AudioManager::GetAudioClip(game::SoundId::Tap));
    EXPECT_EQ(game::AudioManager::GetAudioClip(game::SoundId::Tap)->Name(), "tap_a");
    EXPECT_EQ(game::AudioManager::GetAudioClip(game::SoundId::Music6), nullptr);
    EXPECT_TRUE(logs.Contains("Tap is listed twice"));
    game::AudioManager::ResetStaticState();
}

}  // namespace
