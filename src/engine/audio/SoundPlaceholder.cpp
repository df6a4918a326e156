#include "engine/audio/SoundPlaceholder.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

namespace {

constexpr double kTau = 6.283185307179586;
constexpr float kVolume = 0.35f;
// A pentatonic scale: any two of its notes sound well together.
constexpr int kScale[] = {0, 2, 4, 7, 9, 12, 14, 16};

uint32_t Fnv1a(std::string_view text) {
    uint32_t h = 2166136261u;
    for (const char c : text) {
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    return h;
}

// A number from the hash's bits, 0 ... count - 1.
int Pick(uint32_t& h, int count) {
    const int v = static_cast<int>(h % static_cast<uint32_t>(count));
    // Changes the hash for the next pick, so adding or reordering picks alters the sounds of
    // existing names.
    h = h / static_cast<uint32_t>(count) ^ (h << 7) * 2654435761u;
    return v;
}

float Envelope(double t, float attack, float decay) {
    if (t < attack)
        return static_cast<float>(t / attack);
    return static_cast<float>(std::exp(-(t - attack) / decay));
}

}  // namespace

SoundPlaceholder PlaceholderSoundFor(std::string_view clipName, float clipLength) {
    uint32_t h = Fnv1a(clipName);
    SoundPlaceholder p;
    p.melody = clipLength >= SoundPlaceholder::kMelodyFromSeconds;
    if (p.melody) {
        // A pick of 7 gives 196 * 2^(7/12), about 294 Hz.
        p.frequency = 196.0f * std::pow(2.0f, static_cast<float>(Pick(h, 8)) / 12.0f);
        p.attack = 0.01f;
        p.decay = 0.12f + 0.02f * static_cast<float>(Pick(h, 5));
        for (int& note : p.notes)
            note = kScale[Pick(h, 8)];
        p.length = SoundPlaceholder::kNoteSeconds * static_cast<float>(p.notes.size());
        return p;
    }
    p.frequency = 330.0f * std::pow(2.0f, static_cast<float>(Pick(h, 25)) / 12.0f);
    p.attack = 0.002f + 0.002f * static_cast<float>(Pick(h, 5));
    p.length = 0.06f + 0.02f * static_cast<float>(Pick(h, 18));
    // A clip length of 0 or less sets no limit.
    if (clipLength > 0)
        p.length = std::min(p.length, clipLength);
    // Taken after the cut above, so the fade shrinks with a shortened tone.
    p.decay = p.length / 3;
    return p;
}

float SoundPlaceholder::Sample(double seconds) const {
    if (seconds < 0)
        return 0;
    if (!melody) {
        if (seconds >= length)
            return 0;
        const double phase = kTau * frequency * seconds;
        // The two weights add up to 1, which keeps the wave within kVolume.
        return kVolume * Envelope(seconds, attack, decay) *
               static_cast<float>(0.8 * std::sin(phase) + 0.2 * std::sin(2 * phase));
    }
    const double bar = std::fmod(seconds, static_cast<double>(length));
    // With a 2.4 second loop, 2.8 seconds gives bar 0.4: note 1, 0.1 seconds in. The min keeps a
    // quotient rounded up to 8 inside the array.
    const auto note = std::min(static_cast<size_t>(bar / kNoteSeconds), notes.size() - 1);
    const double t = bar - static_cast<double>(note) * kNoteSeconds;
    const double f = frequency * std::pow(2.0, notes[note] / 12.0);
    // A triangle wave: mild enough for a loop heard for minutes.
    const double cycle = std::fmod(t * f, 1.0);
    const double triangle = 4 * std::fabs(cycle - 0.5) - 1;
    return 0.6f * kVolume * Envelope(t, attack, decay) * static_cast<float>(triangle);
}

}  // namespace engine
