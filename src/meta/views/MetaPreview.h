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

class MetaCharacterEquipService;

// The equipment screen's rotatable hero wearing the worn items, for as long as it lives.
class MetaPreview : public engine::Component {
public:
    // A hero model with a MetaClothes among its children; owned by the resources.
    const engine::Template* PreviewTemplate = nullptr;
    engine::Handle<game::SwipeRotate> SwipeRotate;
    // Where the model stands, away from the arena.
    engine::Vector3 Position{2000, 0, 2000};

    void Inject(const engine::Resolver& resolver) override;
    engine::GameObject* Instance() const { return _preview.Get(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    MetaCharacterEquipService* _customizeService = nullptr;
    engine::TemplateInstantiator* instantiator_ = nullptr;
    engine::Context* context_ = nullptr;
    engine::Handle<engine::GameObject> _preview;
};

}  // namespace game
