/*
 * Follows sounds from a click or a direct call to the AudioSource objects made for them, and on to
 * the end of those objects. ClickWithSound hangs a listener on a button that gives sound, haptic
 * and action at once or after a short delay, while the Play functions make a source straight away.
 * Clips come from AudioManager, so the fixture loads it before a test asks for a sound. The tests
 * find the sources by object name and step the engine to see when they appear and vanish.
 */
#include <gtest/gtest.h>

#include "adapters/device/Haptics.h"
#include "engine/ui/Button.h"
#include "infrastructure/AudioTestSupport.h"
#include "infrastructure/audio/AudioExtensions.h"

using game::AudioExtensions;
using game::AudioManager;
using game::SoundId;

namespace {

// A panel with a button, under a time scale of 0 so that only real time moves the delays.
class AudioExtensionsTest : public audiotest::AudioFixture {
protected:
    AudioExtensionsTest() {
        manager.Load();
        engine.GetTime().SetTimeScale(0);
        panel = &engine.CreateObject("Panel");
        // The button is a child of the panel, so switching off or destroying the panel takes the
        // button with it.
        button = &engine.CreateObject("Button", panel).AddComponent<engine::Button>();
    }

    // The returned action keeps a reference to the counter, which must therefore outlive any click
    // that can still run it.
    std::function<void()> Count(int& counter) {
        return [this, &counter] {
            ++counter;
            actedAt = engine.GetTime().RealtimeSinceStartup();
        };
    }

    engine::GameObject* panel = nullptr;
    engine::Button* button = nullptr;
    adapters::LocalHaptics haptics;
    double actedAt = -1;
};

TEST_F(AudioExtensionsTest, AClickGivesItsFeedbackAndActsAtOnceOrATenthOfASecondLater) {
    struct Case {
        const char* name;
        bool useDelay, vibro;
        SoundId sound;
    };
    const Case cases[] = {
        {"delayed tap", true, false, SoundId::Tap},
        {"delayed tap with a haptic", true, true, SoundId::Tap},
        {"upgrade sound at once", false, false, SoundId::Upgrade},
        {"tap and haptic at once", false, true, SoundId::Tap},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Listeners add up on a button, so without this each case would also run the actions of
        // the cases before it, whose counters are already gone.
        button->RemoveAllClickListeners();
        // The haptics object serves all cases and its count keeps growing, so each case compares
        // against its own start.
        const int impactsBefore = haptics.LightImpactCount();
        int acted = 0;
        AudioExtensions::ClickWithSound(*button, Count(acted), c.vibro ? &haptics : nullptr, c.sound,
                                        c.useDelay);
        const double clickedAt = engine.GetTime().RealtimeSinceStartup();
        button->Click();
        const int expectedAtOnce = c.useDelay ? 0 : 1;
        EXPECT_EQ(acted, expectedAtOnce);
        EXPECT_EQ(Sources("Sound2D").size(), static_cast<size_t>(expectedAtOnce));
        // Three frames, 0.05 s after the click: a delayed click has still done nothing, and an
        // immediate one has not acted again.
        Run(0.05);
        EXPECT_EQ(acted, expectedAtOnce);

        // 0.06 s rounds to four frames, which makes seven since the click, about 0.117 s. That is
        // just past the delay and early enough that the sound is still there to inspect.
        Run(0.06);
        EXPECT_EQ(acted, 1);
        if (c.useDelay) {
            // The action can only run on a frame, so it may come up to one frame off the exact
            // delay.
            EXPECT_NEAR(actedAt - clickedAt, AudioExtensions::CLICK_DELAY_SECONDS, audiotest::kFrame);
        }
        EXPECT_EQ(haptics.LightImpactCount() - impactsBefore, c.vibro ? 1 : 0);
        const auto sounds = Sources("Sound2D");
        ASSERT_EQ(sounds.size(), 1u);
        EXPECT_EQ(sounds[0]->Clip(), AudioManager::GetAudioClip(c.sound));
        EXPECT_FLOAT_EQ(sounds[0]->Volume(), AudioExtensions::CLICK_VOLUME);
        ASSERT_TRUE(sounds[0]->OutputGroup());
        EXPECT_EQ(sounds[0]->OutputGroup()->Name(), "Core-SFX");
        Run(1);  // the sound ends and its object goes
    }
}

TEST_F(AudioExtensionsTest, APanelClosedDuringTheDelayDropsSoundAndAction) {
    // Switching off comes first because the panel is used again afterwards; once destroyed it
    // could not be.
    for (const bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroyed" : "switched off");
        int acted = 0;
        AudioExtensions::ClickWithSound(*button, Count(acted), &haptics);
        button->Click();
        Run(0.05);
        if (destroy) {
            panel->Destroy();
        } else {
            panel->SetActive(false);
        }
        Run(0.2);
        // Switching the panel back on shows that the pending click was dropped and not merely
        // paused until the panel returned.
        if (!destroy)
            panel->SetActive(true);
        Run(0.2);
        EXPECT_EQ(acted, 0);
        EXPECT_TRUE(Sources("Sound2D").empty());
        // The haptic waits for the delay as well, so closing the panel in time cancels it too.
        EXPECT_EQ(haptics.LightImpactCount(), 0);
    }
}

TEST_F(AudioExtensionsTest, AButtonWiredTwicePlaysTwiceAndRunsBothActions) {
    int first = 0, second = 0;
    AudioExtensions::ClickWithSound(*button, Count(first));
    AudioExtensions::ClickWithSound(*button, Count(second));
    button->Click();
    // Seven frames, enough for the default delay to pass for both listeners.
    Run(0.12);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(Sources("Sound2D").size(), 2u);
}

TEST_F(AudioExtensionsTest, OneShotSoundsAreDestroyedAfterTheirClipInRealTime) {
    const auto tap = AudioManager::GetAudioClip(SoundId::Tap);
    const auto anvil = AudioManager::GetAudioClip(SoundId::Meta_Anvil);
    ASSERT_TRUE(tap && anvil);
    // The timing below rests on these lengths: the anvil must outlast the tap by more than the two
    // spare frames, or the check that only the tap has gone would fail.
    ASSERT_LT(tap->Length(), 0.3f);
    ASSERT_GT(anvil->Length(), 0.4f);
    AudioExtensions::Play(engine, SoundId::Tap, 0.8f);
    AudioExtensions::PlayMeta(engine, SoundId::Meta_Anvil);
    AudioExtensions::Play3D(engine, anvil, {1, 2, 3}, 0.7f, 2, 15);
    const engine::Handle<engine::AudioSource> loop = AudioExtensions::Play2DLoop(engine, tap, 0.3f);
    // Nothing to play, nothing made.
    const size_t objects = engine.ObjectCount();
    AudioExtensions::Play(engine, SoundId::None);
    AudioExtensions::Play2D(engine, nullptr, 1, AudioExtensions::CORE_SFX_GROUP);
    EXPECT_EQ(engine.ObjectCount(), objects);

    auto sounds = Sources("Sound2D");
    // The tap and the anvil only: the loop also plays in 2D, but its object goes by another name.
    ASSERT_EQ(sounds.size(), 2u);
    EXPECT_EQ(sounds[0]->OutputGroup()->Name(), "Core-SFX");
    EXPECT_FLOAT_EQ(sounds[0]->Volume(), 0.8f);
    EXPECT_EQ(sounds[1]->Clip(), anvil);
    EXPECT_EQ(sounds[1]->OutputGroup()->Name(), "Meta-SFX");
    const auto spatial = Sources("Sound3D");
    ASSERT_EQ(spatial.size(), 1u);
    EXPECT_TRUE(engine::Approximately(spatial[0]->GetTransform().Position(), {1, 2, 3}));
    EXPECT_EQ(spatial[0]->SpatialBlend(), 1);
    EXPECT_EQ(spatial[0]->Rolloff(), engine::AudioRolloff::Linear);
    EXPECT_EQ(spatial[0]->MinDistance(), 2);
    EXPECT_EQ(spatial[0]->MaxDistance(), 15);

    // Time scale 0: a wait on game time would never end.
    Run(tap->Length() + 2 * audiotest::kFrame);
    EXPECT_EQ(Sources("Sound2D").size(), 1u);
    EXPECT_EQ(Sources("Sound3D").size(), 1u);
    // Comes on top of the time already run for the tap, so the anvil is well past its end.
    Run(anvil->Length());
    EXPECT_TRUE(Sources("Sound2D").empty());
    EXPECT_TRUE(Sources("Sound3D").empty());
    // The loop stays until its caller stops it.
    ASSERT_TRUE(loop);
    EXPECT_TRUE(loop->IsPlaying());
    EXPECT_TRUE(loop->Loop());
}

}  // namespace
