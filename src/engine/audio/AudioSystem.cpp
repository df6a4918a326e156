/*
 * Finds the AudioSystem through the engine it is asked about.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/runtime/Engine.h"

namespace engine {

AudioSystem& AudioSystem::Of(Engine& engine) {
    return engine.Facility<AudioSystem>();
}

}  // namespace engine
