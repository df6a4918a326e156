#pragma once

#include <memory>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"

namespace game {

// What the audio installer hands to the container from its scene object.
struct DataAudioManager {
    // The music source; it must not loop, the playlist moves on when a track ends.
    engine::Handle<engine::AudioSource> AudioSource;
    std::shared_ptr<engine::AudioMixer> AudioMixer;
};

}  // namespace game
