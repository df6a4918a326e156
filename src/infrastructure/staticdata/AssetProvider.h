#pragma once

#include <string_view>

#include "engine/math/Vector.h"
#include "engine/scene/GameObject.h"

namespace engine {
class Context;
class TemplateInstantiator;
class Transform;
}  // namespace engine

namespace game {

// Instantiates resource templates through its context, so their components are injected. Each
// returns none (the store logs why) when there is no template at the path.
class AssetProvider {
public:
    AssetProvider(engine::Context& context, engine::TemplateInstantiator& instantiator)
        : context_(context), instantiator_(instantiator) {}

    // At the world position with no rotation, under the parent when one is given.
    engine::GameObject* Instantiate(std::string_view path, engine::Vector3 position,
                                    engine::Transform* parent);
    engine::GameObject* Instantiate(std::string_view path, engine::Vector3 position);
    // At the template's own pose, at the scene root.
    engine::GameObject* Instantiate(std::string_view path);

    // The same, returning the new object's T; none when its root has none.
    template <typename T>
    T* InstantiateForComponent(std::string_view path) {
        return ComponentOf<T>(Instantiate(path));
    }
    template <typename T>
    T* InstantiateForComponent(std::string_view path, engine::Vector3 position) {
        return ComponentOf<T>(Instantiate(path, position));
    }
    template <typename T>
    T* InstantiateForComponent(std::string_view path, engine::Vector3 position, engine::Transform* parent) {
        return ComponentOf<T>(Instantiate(path, position, parent));
    }

private:
    template <typename T>
    static T* ComponentOf(engine::GameObject* object) {
        return object ? object->GetComponent<T>() : nullptr;
    }

    engine::Context& context_;
    engine::TemplateInstantiator& instantiator_;
};

}  // namespace game
