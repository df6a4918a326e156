/*
 * Places a widget over a world point by projecting that point through the scene's main camera in
 * each LateTick. Without a DataScene or a live camera the widget keeps its last position.
 */
#include "infrastructure/windows/WorldElement.h"

#include "engine/camera/Camera.h"
#include "engine/di/Context.h"
#include "infrastructure/scenes/DataScene.h"

namespace game {

void WorldElement::Inject(const engine::Resolver& resolver) {
    WindowBase::Inject(resolver);
    _dataScene = resolver.TryResolve<DataScene>();
}

void WorldElement::LateTick() {
    const engine::Camera* camera = _dataScene ? _dataScene->MainCamera.Get() : nullptr;
    if (!camera)
        return;
    GetTransform().SetPosition(camera->WorldToScreenPoint(_targetPosition) + _offset);
}

}  // namespace game
