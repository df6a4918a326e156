#pragma once

#include <array>
#include <string_view>

namespace engine {

// What a front end plays for a clip that has no recording, chosen from the clip's name alone so
// every run sounds the same: a short tone whose pitch, envelope and length come from the name, or,
// for a clip long enough to be music, a melody of eight notes from the name that loops.
struct SoundPlaceholder {
    // A clip at least this long is music.
    static constexpr float kMelodyFromSeconds = 5;
    static constexpr float kNoteSeconds = 0.3f;

    bool melody = false;
    float frequency = 440;       // Hz: the tone's, or the melody's lowest note
    float attack = 0.005f;       // seconds to full volume
    float decay = 0.1f;          // seconds for the sound to fall to about a third
    float length = 0.2f;         // seconds a tone lasts; silence after it
    std::array<int, 8> notes{};  // the melody's steps above its lowest note, in semitones

    // The amplitude, -1 to 1, at that time into the clip.
    float Sample(double seconds) const;
};

SoundPlaceholder PlaceholderSoundFor(std::string_view clipName, float clipLength);

}  // namespace engine
