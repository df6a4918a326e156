/*
 * Checks the sound path from sources in the engine to samples in a buffer or an SDL device. A
 * SoundBank supplies a clip's sound, from a recording if one exists and from a generated
 * placeholder otherwise, and AudioMixdown mixes the playing sources at the volume of their mixer
 * group. Most tests render a tenth of a second straight into memory and look at its loudest
 * sample. The device test uses SDL's dummy driver, so nothing is heard.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundPlaceholder.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "frontend/AudioMixdown.h"
#include "frontend/AudioOutput.h"
#include "frontend/SoundBank.h"
#include "support/TempFolder.h"

namespace {

// The largest distance from zero, in either direction; an empty buffer counts as silent.
float Loudest(const std::vector<float>& samples) {
    float peak = 0;
    for (const float s : samples)
        peak = std::max(peak, std::fabs(s));
    return peak;
}

// A mono 16-bit recording at the bank's rate holding one value throughout.
void WriteWav(const std::filesystem::path& file, int16_t value, int frames) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    // Fields are written in the machine's own byte order, which has to be little-endian because
    // WAV is.
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    const uint32_t bytes = static_cast<uint32_t>(frames) * 2;
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the format block and 8
    // for the data header make 36, plus the samples. 4800 frames are 9600 bytes and give 9636.
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    // The format block has 16 bytes: PCM, one channel, the rate, bytes per second, bytes per frame
    // and bits per sample. With one 16-bit channel a frame is 2 bytes, hence the rate times 2.
    u32(16);
    u16(1);
    u16(1);
    u32(frontend::SoundBank::kRate);
    u32(frontend::SoundBank::kRate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(bytes);
    for (int i = 0; i < frames; ++i)
        u16(static_cast<uint16_t>(value));
}

// The game's mixer shape: an effect group whose volume one exposed parameter sets.
class MixdownTest : public testing::Test {
protected:
    MixdownTest() {
        engine::AudioMixerRecord record;
        record.name = "Mixer";
        record.groups = {"Core-SFX", "Music"};
        // Each parameter names the group it controls, so the tests set CoreSFX to change the
        // Core-SFX group.
        record.parameters = {{"CoreSFX", 0, "Core-SFX"}, {"CoreMusic", 0, "Music"}};
        mixer = engine::AudioMixer::FromRecord(record);
    }

    // Starts a clip in the given group. Playing on awake is switched off, so the explicit Play is
    // the one start. The engine owns the source, and the reference serves tests that stop or
    // restart it.
    engine::AudioSource& Play(const std::string& clip, float length, const std::string& group,
                              bool loop = false) {
        auto& source = e.CreateObject("Sound").AddComponent<engine::AudioSource>();
        source.SetPlayOnAwake(false);
        source.SetClip(std::make_shared<engine::AudioClip>(clip, length));
        source.SetOutputGroup(mixer->FindGroup(group));
        source.SetLoop(loop);
        source.Play();
        return source;
    }
    std::vector<float> Render(int frames = 4800) {
        // Filled with 1 beforehand, so a test for silence also proves that Render wrote the whole
        // buffer.
        std::vector<float> out(static_cast<size_t>(frames), 1.0f);
        mixdown.Render(e, out.data(), frames);
        return out;
    }

    testsupport::TempFolder dir;
    engine::Engine e;
    std::shared_ptr<engine::AudioMixer> mixer;
    // The order of these members matters: the bank is built from the folder's path and the mixdown
    // from the bank.
    frontend::SoundBank bank{dir.Path()};
    frontend::AudioMixdown mixdown{bank};
};

TEST_F(MixdownTest, AMutedGroupPlaysSilenceAndTheOtherGroupsGoOn) {
    Play("ui_tap", 0.12f, "Core-SFX");
    Play("music_forge_morning", 142.5f, "Music");
    EXPECT_GT(Loudest(Render()), 0.01f);

    // -80 decibels has to mean true silence, as the check below is for exactly 0 and not for a
    // faint rest. The coin sound starts while its group is already muted.
    mixer->SetFloat("CoreMusic", -80);
    mixer->SetFloat("CoreSFX", -80);
    Play("coins_drop", 0.6f, "Core-SFX");
    EXPECT_EQ(Loudest(Render()), 0.0f);

    // Heard again as soon as the volume comes back, from where the music stands.
    mixer->SetFloat("CoreMusic", engine::AudioMixer::VolumeToDecibels(0.5f));
    EXPECT_GT(Loudest(Render()), 0.01f);
    // With the music muted again, whatever is heard next must come from the effect group.
    mixer->SetFloat("CoreMusic", -80);
    Play("pouf", 0.5f, "Core-SFX");
    mixer->SetFloat("CoreSFX", 0);
    EXPECT_GT(Loudest(Render()), 0.01f);
}

TEST_F(MixdownTest, AnEffectEndsWithItsClipAndAStoppedSourceIsSilent) {
    engine::AudioSource& tap = Play("ui_tap", 0.05f, "Core-SFX");
    const std::vector<float> first = Render(4800);  // 0.1 s
    // The clip ends after 0.05 s, half of the rendered time. One more sample is allowed for
    // rounding the end.
    const auto afterClip = first.begin() + static_cast<long>(0.05 * frontend::SoundBank::kRate) + 1;
    EXPECT_GT(Loudest({first.begin(), afterClip}), 0.0f);
    EXPECT_EQ(Loudest({afterClip, first.end()}), 0.0f);
    // A looping source does not end by itself, so the silence afterwards is due to Stop. The
    // mixdown must have let go of its voice by then as well.
    tap.SetLoop(true);
    tap.Play();
    EXPECT_GT(Loudest(Render()), 0.0f);
    tap.Stop();
    EXPECT_EQ(Loudest(Render()), 0.0f);
    EXPECT_EQ(mixdown.VoiceCount(), 0u);
}

TEST_F(MixdownTest, ARecordingOfTheClipsNameReplacesItsPlaceholder) {
    // The bank looks for Audio/Clips/<clip name>.wav under its root, so the file is written before
    // the clip is first asked for. 16384 of 32768 is a level of 0.5, and 4800 frames last 0.1 s,
    // so 0.2 s lies past the end.
    WriteWav(dir.Path() / "Audio/Clips/ui_tap.wav", 16384, 4800);
    const frontend::SoundBank::Sound& recorded = bank.Of(engine::AudioClip("ui_tap", 0.1f));
    EXPECT_TRUE(recorded.Recorded());
    EXPECT_NEAR(recorded.Sample(0.05), 0.5f, 0.01f);
    EXPECT_EQ(recorded.Sample(0.2), 0.0f);
    EXPECT_FALSE(bank.Of(engine::AudioClip("coins_drop", 0.6f)).Recorded());
}

TEST(AudioOutput, TheDeviceIsFedALittleAheadOfTheFrame) {
    // Set before Open, since SDL chooses its driver when the sound starts.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    testsupport::TempFolder dir;
    std::string error;
    auto output = frontend::AudioOutput::Open(dir.Path(), error);
    if (!output)
        GTEST_SKIP() << "no audio device: " << error;
    engine::Engine e;
    auto& source = e.CreateObject("Music").AddComponent<engine::AudioSource>();
    source.SetClip(std::make_shared<engine::AudioClip>("music_forge_morning", 142.5f));
    source.Play();
    output->Update(e);
    EXPECT_NEAR(output->QueuedSeconds(), frontend::AudioOutput::kAheadSeconds, 0.03);
    // A second update right away may only top up the queue. If it added a full portion again, the
    // delay would grow with each frame.
    output->Update(e);
    EXPECT_LE(output->QueuedSeconds(), frontend::AudioOutput::kAheadSeconds + 1e-3);
    // The device is closed before the variable that chose its driver is removed.
    output.reset();
    unsetenv("SDL_AUDIODRIVER");
}

// A placeholder is worked out from the name and length alone, so asking twice gives the same
// pitch. An effect falls silent at its end, while a melody repeats with its own length as the
// period.
TEST(SoundPlaceholder, TheNameChoosesTheSoundAndMusicLoops) {
    const engine::SoundPlaceholder tap = engine::PlaceholderSoundFor("ui_tap", 0.12f);
    EXPECT_FALSE(tap.melody);
    EXPECT_LE(tap.length, 0.12f);
    EXPECT_EQ(tap.Sample(tap.length + 0.01), 0.0f);
    const engine::SoundPlaceholder again = engine::PlaceholderSoundFor("ui_tap", 0.12f);
    EXPECT_EQ(again.frequency, tap.frequency);
    EXPECT_NE(engine::PlaceholderSoundFor("coins_drop", 0.6f).frequency, tap.frequency);

    const engine::SoundPlaceholder music = engine::PlaceholderSoundFor("music_anvil_song", 139);
    EXPECT_TRUE(music.melody);
    float peak = 0;
    // Covers one full length of the melody in steps of a millisecond, so a rest between notes
    // cannot pass for silence.
    for (double t = 100; t < 100 + music.length; t += 0.001)
        peak = std::max(peak, std::fabs(music.Sample(t)));
    EXPECT_GT(peak, 0.01f);
    EXPECT_FLOAT_EQ(music.Sample(0.1), music.Sample(0.1 + music.length));
}

}  // namespace
