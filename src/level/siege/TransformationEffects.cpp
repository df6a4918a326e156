#include "level/siege/TransformationEffects.h"

#include "engine/di/Context.h"
#include "engine/resources/TemplateInstantiator.h"
#include "level/siege/TransformationService.h"

namespace game {

void TransformationEffects::Inject(const engine::Resolver& resolver) {
    _transformationService = resolver.TryResolve<TransformationService>();
    context_ = &resolver.GetContext();
    instantiator_ = resolver.TryResolve<engine::TemplateInstantiator>();
}

void TransformationEffects::OnEnable() {
    if (_transformationService)
        transformated_ = _transformationService->Transformated().Subscribe([this] { Play(); });
}

void TransformationEffects::OnDisable() {
    transformated_ = {};
}

void TransformationEffects::Play() {
    if (!_effect || !context_ || !instantiator_)
        return;
    for (const auto& handle : _positions) {
        if (const engine::Transform* at = handle.Get())
            instantiator_->Instantiate(*_effect, *context_, nullptr, at->Position(), engine::Quaternion::Identity());
    }
}

}  // namespace game
