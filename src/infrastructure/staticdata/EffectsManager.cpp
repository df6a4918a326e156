#include "infrastructure/staticdata/EffectsManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Console.h"
#include "engine/data/Dictionary.h"
#include "engine/resources/ResourceStore.h"
#include "engine/resources/Template.h"
#include "infrastructure/staticdata/AssetPath.h"
#include "infrastructure/staticdata/DataEffects.h"

namespace game {

namespace {

struct Registry {
    engine::ResourceStore* resources = nullptr;
    bool loaded = false;
    engine::Dictionary<EffectId, const engine::Template*> effects;
};

Registry& State() {
    static Registry registry;
    return registry;
}

void Load(Registry& r) {
    r.loaded = true;
    if (!r.resources)
        return;
    DataEffects data;
    if (!r.resources->LoadRecord(AssetPath::DataEffects, data))
        return;
    for (const EffectProperty& entry : data.Effects) {
        if (r.effects.Contains(entry.Id)) {
            engine::Console::LogError(
                fmt::format("EffectsManager: the effect id {} is listed twice; the first is kept",
                            engine::EnumToString(entry.Id)));
            continue;
        }
        if (const engine::Template* t = r.resources->FindTemplate(entry.Template))
            r.effects.TryAdd(entry.Id, t);
    }
}

}  // namespace

void EffectsManager::SetSource(engine::ResourceStore* resources) {
    Registry& r = State();
    r.resources = resources;
    r.loaded = false;
    r.effects.Clear();
}

const engine::Template* EffectsManager::GetEffect(EffectId id) {
    Registry& r = State();
    if (!r.loaded)
        Load(r);
    const engine::Template* const* found = r.effects.Find(id);
    return found ? *found : nullptr;
}

const engine::Template* EffectsManager::GetParticle(EffectId id) {
    const engine::Template* t = GetEffect(id);
    if (!t)
        return nullptr;
    const auto& components = t->Root().components;
    const bool hasParticles =
        std::any_of(components.begin(), components.end(),
                    [](const engine::ComponentSpec& c) { return c.type == "ParticleSystem"; });
    return hasParticles ? t : nullptr;
}

}  // namespace game
