#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace engine {
class Context;
class GameObject;
class Resolver;
class Template;
class TemplateInstantiator;
}  // namespace engine

namespace game {

// Makes copies of templates in the context a component was injected from: effects, shots, pets.
class TemplateSpawner {
public:
    void Inject(const engine::Resolver& resolver);

    // At the scene's root; none without a template or before the injection.
    engine::GameObject* Spawn(const engine::Template* t, engine::Vector3 position,
                              engine::Quaternion rotation = engine::Quaternion::Identity()) const;
    // Under the parent at the template's own pose.
    engine::GameObject* Spawn(const engine::Template* t, engine::GameObject& parent) const;

private:
    engine::Context* context_ = nullptr;
    engine::TemplateInstantiator* instantiator_ = nullptr;
};

}  // namespace game
