/*
 * Serves effect templates from one lazily filled table. A read through State() runs Load once, and
 * SetSource empties the table so that the next read loads again.
 */
#include "infrastructure/staticdata/EffectsManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Console.h"
#include "engine/resources/ResourceStore.h"
#include "engine/resources/Template.h"
#include "infrastructure/staticdata/AssetPath.h"
#include "infrastructure/staticdata/DataEffects.h"
#include "infrastructure/staticdata/LazyIdRegistry.h"

namespace game {

namespace {

using Registry = LazyIdRegistry<EffectId, engine::Template>;

void Load(engine::ResourceStore& resources, Registry& r) {
    DataEffects data;
    if (!resources.LoadRecord(AssetPath::DataEffects, data))
        return;
    // A missing template arrives as null, which Add drops without taking the id, so a later entry
    // with the same id can still fill it.
    for (const EffectProperty& entry : data.Effects)
        r.Add(entry.Id, resources.FindTemplate(entry.Template), "effect");
}

Registry& State() {
    static Registry registry("EffectsManager", Load);
    return registry;
}

}  // namespace

void EffectsManager::SetSource(engine::ResourceStore* resources) {
    State().SetSource(resources);
}

const engine::Template* EffectsManager::GetEffect(EffectId id) {
    return State().Get(id);
}

const engine::Template* EffectsManager::GetParticle(EffectId id) {
    const engine::Template* t = GetEffect(id);
    if (!t)
        return nullptr;
    const auto& components = t->Root().components;
    // Looks at the root's own components only: a template whose particle system sits on a child
    // gives null here, though GetEffect returns it.
    const bool hasParticles =
        std::any_of(components.begin(), components.end(),
                    [](const engine::ComponentSpec& c) { return c.type == "ParticleSystem"; });
    return hasParticles ? t : nullptr;
}

}  // namespace game
