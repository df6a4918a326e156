/*
 * Steps an engine to check when sound sources start and stop, then checks mixer parameters and
 * listener volume as plain values. A source needs a clip and an active object before Play has an
 * effect, and its position then moves on with the engine's frames. The mixer is built from a JSON
 * record and needs no engine.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/data/JsonRecord.h"
#include "engine/runtime/Engine.h"
#include "support/LogCapture.h"

using engine::AudioClip;
using engine::AudioMixer;
using engine::AudioSource;
using engine::Engine;

namespace {
constexpr double kFrame = 1.0 / 60.0;

void RunFor(Engine& e, double seconds) {
    for (int i = 0; i < static_cast<int>(std::lround(seconds / kFrame)); ++i)
        e.Step(kFrame);
}
}  // namespace

TEST(AudioSourceTest, NonLoopingSourceStopsAfterItsLengthOnUnscaledTime) {
    // A source that followed scaled time would never end at scale 0, and at scale 3 would end
    // after about 0.17 s, before the first check.
    for (float timeScale : {1.0f, 0.0f, 3.0f}) {
        SCOPED_TRACE(timeScale);
        Engine engine;
        engine.GetTime().SetTimeScale(timeScale);
        auto& source = engine.CreateObject("Sound2D").AddComponent<AudioSource>();
        source.SetClip(std::make_shared<AudioClip>("Tap", 0.5f));
        source.Play();
        RunFor(engine, 0.45);
        EXPECT_TRUE(source.IsPlaying());
        RunFor(engine, 0.1);
        EXPECT_FALSE(source.IsPlaying());
    }
}

TEST(AudioSourceTest, LoopingPlaysUntilStoppedOrDisabled) {
    Engine engine;
    auto& source = engine.CreateObject("music").AddComponent<AudioSource>();
    source.SetClip(std::make_shared<AudioClip>("Music", 1));
    source.SetLoop(true);
    source.Play();
    RunFor(engine, 2.5);
    EXPECT_TRUE(source.IsPlaying());
    // After two full loops of the 1 s clip, 0.5 s remain. The tolerance is slightly more than one
    // frame.
    EXPECT_NEAR(source.Time(), 0.5f, 0.02f);
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    // Playing again first makes the next check meaningful, as a stopped source would pass it
    // anyway.
    source.Play();
    source.SetEnabled(false);
    EXPECT_FALSE(source.IsPlaying());
}

TEST(AudioSourceTest, PlayWithoutClipOrWhileDisabledWarns) {
    Engine engine;
    testsupport::LogCapture logs;
    auto& source = engine.CreateObject("s").AddComponent<AudioSource>();
    source.Play();
    source.SetClip(std::make_shared<AudioClip>("Tap", 1));
    // The clip is set by now, so the second warning can only come from the inactive object.
    source.GetGameObject().SetActive(false);
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(logs.Count(engine::LogType::Warning), 2u);
}

TEST(AudioMixerTest, ExposedParametersInDecibelsAndGroupsByName) {
    engine::AudioMixerRecord record;
    ASSERT_TRUE(engine::ReadJson(R"({"name": "Game", "groups": ["Core-SFX", "Meta-SFX", "Music"],
        "parameters": [{"name": "CoreMusic"}, {"name": "CoreSFX"}, {"name": "MetaSFX", "value": -80}]})",
                                 record));
    auto mixer = AudioMixer::FromRecord(record);
    ASSERT_TRUE(mixer->FindGroup("Core-SFX"));
    EXPECT_EQ(mixer->FindGroup("Core-SFX")->Mixer(), mixer);
    // FindGroup wants the whole name, while FindMatchingGroups accepts part of one. "Master" is
    // not in the record; the mixer adds it.
    EXPECT_FALSE(mixer->FindGroup("Core"));
    EXPECT_EQ(mixer->FindMatchingGroups("M").size(), 3u);  // Master, Meta-SFX, Music

    struct Case {
        float volume, decibels;
    } cases[] = {{1, 0}, {0.5f, -6.0206f}, {0, -80}, {0.00001f, -80}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.volume);
        EXPECT_TRUE(mixer->SetFloat("CoreSFX", AudioMixer::VolumeToDecibels(c.volume)));
        // Starts at a value that no case expects, so a GetFloat that wrote nothing would fail the
        // comparison.
        float db = 1;
        ASSERT_TRUE(mixer->GetFloat("CoreSFX", db));
        EXPECT_NEAR(db, c.decibels, 1e-3);
    }
    testsupport::LogCapture logs;
    EXPECT_FALSE(mixer->SetFloat("Volume", 0));
    // The name is valid here, so it is the value that gets refused.
    EXPECT_FALSE(mixer->SetFloat("CoreSFX", NAN));
    EXPECT_EQ(logs.Count(engine::LogType::Warning), 2u);
    float db = 0;
    EXPECT_FALSE(mixer->GetFloat("Volume", db));
}

TEST(AudioListenerTest, VolumeIsClampedPerEngine) {
    Engine engine;
    auto& audio = engine::AudioSystem::Of(engine);
    audio.SetListenerVolume(2);
    EXPECT_EQ(audio.ListenerVolume(), 1);
    audio.SetListenerVolume(0.25f);
    // Asking again for the same engine must give the same system, with the volume set before.
    EXPECT_EQ(engine::AudioSystem::Of(engine).ListenerVolume(), 0.25f);
}
