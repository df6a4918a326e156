#pragma once

#include "infrastructure/enums/EffectId.h"

namespace engine {
class ResourceStore;
class Template;
}  // namespace engine

namespace game {

// The effect templates by id, read from the DataEffects record the first time one is asked for.
class EffectsManager {
public:
    // Where the record and the templates are read from; forgets what was loaded.
    static void SetSource(engine::ResourceStore* resources);

    // None for an id the record does not list or whose template is missing. An id listed twice
    // keeps its first template and logs an error.
    static const engine::Template* GetEffect(EffectId id);
    // The effect's template when its root carries a particle system; none otherwise.
    static const engine::Template* GetParticle(EffectId id);
};

}  // namespace game
