/*
 * Creates the preview hero in Start, dresses it through its MetaClothes and hands it to the swipe
 * control. Inject must run before Start.
 */
#include "meta/views/MetaPreview.h"

#include "engine/core/Console.h"
#include "engine/di/Context.h"
#include "engine/math/Quaternion.h"
#include "engine/resources/TemplateInstantiator.h"
#include "meta/equipment/MetaCharacterEquipService.h"
#include "meta/views/MetaClothes.h"

namespace game {

void MetaPreview::Inject(const engine::Resolver& resolver) {
    _customizeService = resolver.TryResolve<MetaCharacterEquipService>();
    instantiator_ = resolver.TryResolve<engine::TemplateInstantiator>();
    context_ = &resolver.GetContext();
}

void MetaPreview::Start() {
    if (!PreviewTemplate || !instantiator_ || !context_)
        return;
    engine::GameObject* made = instantiator_->Instantiate(*PreviewTemplate, *context_, nullptr, Position,
                                                          engine::Quaternion::Identity());
    if (!made)
        return;
    // Stored before the MetaClothes check, so that OnDestroy also removes a model that turned out
    // to have none.
    _preview = engine::Handle<engine::GameObject>(made);
    MetaClothes* clothes = made->GetComponentInChildren<MetaClothes>(true);
    if (!clothes) {
        engine::Console::LogError("MetaPreview: the preview model has no MetaClothes");
        return;
    }
    if (_customizeService)
        clothes->Init(*_customizeService);
    // The swipe turns the object that carries the MetaClothes, which may be a child of the created
    // model.
    if (game::SwipeRotate* swipe = SwipeRotate.Get())
        swipe->Target = engine::Handle<engine::Transform>(&clothes->GetTransform());
}

// The model was created without a parent, so it would outlive this component if it were not
// destroyed here.
void MetaPreview::OnDestroy() {
    if (engine::GameObject* preview = _preview.Get())
        preview->Destroy();
}

}  // namespace game
