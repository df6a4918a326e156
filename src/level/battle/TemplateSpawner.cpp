/*
 * Remembers the resolver's context and instantiator, so a component can make template copies later
 * on. Both Spawn forms return null when the template, the context or the instantiator is missing,
 * so callers have to test the result.
 */
#include "level/battle/TemplateSpawner.h"

#include "engine/di/Context.h"
#include "engine/resources/TemplateInstantiator.h"

namespace game {

void TemplateSpawner::Inject(const engine::Resolver& resolver) {
    // Only the address is kept, so the context must outlive the use of this spawner.
    context_ = &resolver.GetContext();
    instantiator_ = resolver.TryResolve<engine::TemplateInstantiator>();
}

engine::GameObject* TemplateSpawner::Spawn(const engine::Template* t, engine::Vector3 position,
                                           engine::Quaternion rotation) const {
    if (!t || !context_ || !instantiator_)
        return nullptr;
    return instantiator_->Instantiate(*t, *context_, nullptr, position, rotation);
}

engine::GameObject* TemplateSpawner::Spawn(const engine::Template* t, engine::GameObject& parent) const {
    if (!t || !context_ || !instantiator_)
        return nullptr;
    return instantiator_->Instantiate(*t, *context_, &parent);
}

}  // namespace game
