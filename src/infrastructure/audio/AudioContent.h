#pragma once

#include "engine/resources/ContentRegistry.h"

namespace engine {
class ResourceStore;
}

namespace game {

// The sound records' rules for the resource check: each SoundId at most once, a clip with a name
// and a length for every entry, and a clip for every track of the playlist.
void CheckDataSounds(engine::ResourceStore& store);

void RegisterAudioContent(engine::ContentRegistry& registry);

}  // namespace game
