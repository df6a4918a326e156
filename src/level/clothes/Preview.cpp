/*
 * Spawns a separate character model at start, dresses it through the wardrobe service and makes it
 * the target of the swipe rotation. The model is created without a parent, so this component keeps
 * a handle to it and destroys it in its own OnDestroy.
 */
#include "level/clothes/Preview.h"

#include "engine/core/Console.h"
#include "engine/di/Context.h"
#include "engine/resources/TemplateInstantiator.h"
#include "level/clothes/Clothes.h"
#include "level/wardrobe/CustomizeService.h"

namespace game {

void Preview::Inject(const engine::Resolver& resolver) {
    _customizeService = resolver.TryResolve<CustomizeService>();
    instantiator_ = resolver.TryResolve<engine::TemplateInstantiator>();
    context_ = &resolver.GetContext();
}

void Preview::Start() {
    if (!PreviewTemplate || !instantiator_ || !context_)
        return;
    engine::GameObject* made = instantiator_->Instantiate(*PreviewTemplate, *context_, nullptr, Position,
                                                          engine::Quaternion::Identity());
    if (!made)
        return;
    // Stored before the check for Clothes, so that a model lacking one is still destroyed with
    // this component.
    _preview = engine::Handle<engine::GameObject>(made);
    Clothes* clothes = made->GetComponentInChildren<Clothes>(true);
    if (!clothes) {
        engine::Console::LogError("Preview: the preview model has no Clothes");
        return;
    }
    if (_customizeService)
        clothes->Init(*_customizeService);
    // Swiping turns the object that holds the Clothes, which need not be the model's root.
    if (game::SwipeRotate* swipe = SwipeRotate.Get())
        swipe->Target = engine::Handle<engine::Transform>(&clothes->GetTransform());
}

void Preview::OnDestroy() {
    if (engine::GameObject* preview = _preview.Get())
        preview->Destroy();
}

}  // namespace game
