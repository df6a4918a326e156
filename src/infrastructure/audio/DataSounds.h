#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "infrastructure/audio/SoundId.h"

namespace game {

// One sound of the registry: its id and its clip.
struct Sounds {
    game::SoundId SoundId = game::SoundId::None;
    engine::AudioClipRecord AudioClip;

    template <class V>
    void Visit(V& v) {
        v("SoundId", SoundId);
        v("AudioClip", AudioClip);
    }
};

// The sound registry's record; each SoundId occurs at most once.
struct DataSounds {

    std::vector<game::Sounds> Sounds;

    template <class V>
    void Visit(V& v) {
        v("Sounds", Sounds);
    }
};

}  // namespace game
