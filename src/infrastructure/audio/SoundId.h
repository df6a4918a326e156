#pragma once

#include "engine/data/Enum.h"

namespace game {

// A sound of the sound registry.
// clang-format off
#define ANVIL_SOUND_ID(X) \
    X(None, 0) X(Music) X(Music2) X(Music3) X(Ambient) X(Tap) X(Money) X(Take) X(Effects) X(Upgrade) \
    X(Pouf) X(Music4) X(Music5) X(Meta_Music) X(Meta_Anvil) X(Music6)
ANVIL_ENUM(SoundId, ANVIL_SOUND_ID)
// clang-format on

}  // namespace game
