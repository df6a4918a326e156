#pragma once

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "infrastructure/helpers/SwipeRotate.h"

namespace engine {
class Context;
class Template;
class TemplateInstantiator;
}  // namespace engine

namespace game {

class CustomizeService;

// A rotatable model of the player's character wearing the worn items, for as long as it lives.
class Preview : public engine::Component {
public:
    // A character model with a Clothes among its children; owned by the resources.
    const engine::Template* PreviewTemplate = nullptr;
    engine::Handle<game::SwipeRotate> SwipeRotate;
    // Where the model stands, away from the shop.
    engine::Vector3 Position{1000, 0, 1000};

    void Inject(const engine::Resolver& resolver) override;

    engine::GameObject* Instance() const { return _preview.Get(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    CustomizeService* _customizeService = nullptr;
    engine::TemplateInstantiator* instantiator_ = nullptr;
    engine::Context* context_ = nullptr;
    engine::Handle<engine::GameObject> _preview;
};

}  // namespace game
