#pragma once

#include <concepts>
#include <memory>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/scene/GameObject.h"
#include "infrastructure/enums/UnitType.h"
#include "level/units/UnitBase.h"

namespace engine {
class Context;
class Resolver;
class Template;
class TemplateInstantiator;
class Transform;
}  // namespace engine

namespace game {

class StaticDataService;

// Instantiates templates through the container, so every component of the new tree is injected
// before it wakes. Each returns the new root's T, or none (with an error line) when the root has
// no T or, for a unit, when its kind has no template.
class InjectingFactory {
public:
    InjectingFactory(StaticDataService& staticData, engine::Context& context,
                     engine::TemplateInstantiator& instantiator)
        : staticData_(staticData), context_(context), instantiator_(instantiator) {}

    // One over the resolver's context, for a component that fills itself from templates; none when
    // the static data or the instantiator is not bound.
    static std::unique_ptr<InjectingFactory> From(const engine::Resolver& resolver);

    // Under the parent at the template's own local pose; at the scene root without a parent.
    template <typename T>
    T* CreateFromTemplate(const engine::Template& t, engine::Transform* parent) {
        return ComponentOf<T>(Make(t, parent));
    }
    // At that world position and rotation.
    template <typename T>
    T* CreateFromTemplate(const engine::Template& t, engine::Vector3 position, engine::Quaternion rotation,
                          engine::Transform* parent) {
        return ComponentOf<T>(Make(t, position, rotation, parent));
    }
    // The unit template of the kind's DataUnit record, at the pose under the parent.
    template <std::derived_from<UnitBase> T>
    T* CreateUnit(UnitType type, engine::Vector3 position, engine::Quaternion rotation,
                  engine::Transform* parent) {
        return ComponentOf<T>(MakeUnit(type, position, rotation, parent));
    }

private:
    engine::GameObject* Make(const engine::Template& t, engine::Transform* parent);
    engine::GameObject* Make(const engine::Template& t, engine::Vector3 position, engine::Quaternion rotation,
                             engine::Transform* parent);
    engine::GameObject* MakeUnit(UnitType type, engine::Vector3 position, engine::Quaternion rotation,
                                 engine::Transform* parent);

    template <typename T>
    static T* ComponentOf(engine::GameObject* object) {
        if (!object)
            return nullptr;
        T* found = object->GetComponent<T>();
        if (!found)
            ReportMissingComponent(*object);
        return found;
    }
    static void ReportMissingComponent(const engine::GameObject& object);

    StaticDataService& staticData_;
    engine::Context& context_;
    engine::TemplateInstantiator& instantiator_;
};

}  // namespace game
