/*
 * Makes scene objects from template paths. With a position, the template is looked up first and
 * built unrotated; without one, the instantiator takes the path itself.
 */
#include "infrastructure/staticdata/AssetProvider.h"

#include "engine/di/Context.h"
#include "engine/resources/ResourceStore.h"
#include "engine/resources/TemplateInstantiator.h"
#include "engine/scene/Transform.h"

namespace game {

engine::GameObject* AssetProvider::Instantiate(std::string_view path, engine::Vector3 position,
                                               engine::Transform* parent) {
    const engine::Template* t = instantiator_.Store().FindTemplate(path);
    // Stops here because the call below dereferences the template.
    if (!t)
        return nullptr;
    // The instantiator wants the parent's game object, not its transform; a null parent stays
    // null.
    return instantiator_.Instantiate(*t, context_, parent ? &parent->GetGameObject() : nullptr, position,
                                     engine::Quaternion::Identity());
}

engine::GameObject* AssetProvider::Instantiate(std::string_view path, engine::Vector3 position) {
    return Instantiate(path, position, nullptr);
}

engine::GameObject* AssetProvider::Instantiate(std::string_view path) {
    return instantiator_.Instantiate(path, context_);
}

}  // namespace game
