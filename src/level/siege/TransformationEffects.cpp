/*
 * Listens to the service's Transformated event while enabled and spawns the effect at the position
 * of each live transform. It needs Inject to run before OnEnable, since without the service
 * nothing is subscribed.
 */
#include "level/siege/TransformationEffects.h"

#include "engine/di/Context.h"
#include "level/siege/TransformationService.h"

namespace game {

void TransformationEffects::Inject(const engine::Resolver& resolver) {
    _transformationService = resolver.TryResolve<TransformationService>();
    spawner_.Inject(resolver);
}

void TransformationEffects::OnEnable() {
    if (_transformationService)
        transformated_ = _transformationService->Transformated().Subscribe([this] { Play(); });
}

void TransformationEffects::OnDisable() {
    // Dropping the subscription keeps the callback, which holds a raw this, from outliving the
    // enabled state.
    transformated_ = {};
}

void TransformationEffects::Play() {
    for (const auto& handle : _positions) {
        if (const engine::Transform* at = handle.Get())
            spawner_.Spawn(_effect, at->Position());
    }
}

}  // namespace game
