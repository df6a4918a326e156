/*
 * Places a panel and its arrow for a target point. Init does the placing and asks the virtual
 * GetScreenPoint where the target is on screen. ArrowHelper answers through the camera of the
 * DataScene that Inject resolved, so Inject has to run before Init for the projection to happen.
 */
#include "infrastructure/widgets/ArrowHelper.h"

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/core/Console.h"
#include "engine/di/Context.h"
#include "engine/runtime/Engine.h"
#include "infrastructure/scenes/DataScene.h"

namespace game {

void ArrowHelperBase::Init(engine::Vector3 point) {
    engine::RectTransform* panel = RectTransform.Get();
    engine::RectTransform* arrow = ArrowTransform.Get();
    if (!panel || !arrow)
        return;
    const float x = GetScreenPoint(point).x;
    const float screenWidth = static_cast<float>(GetEngine().GetScreen().Width());
    // The pivot is a fraction of the screen width: x 480 on a screen 1920 wide gives 0.25.
    panel->SetPivot({x / screenWidth, panel->Pivot().y});
    const engine::Vector3 panelPosition = panel->Position();
    arrow->SetPosition({panelPosition.x, arrow->Position().y, panelPosition.z});
    // Read after the move above, so that the clamp works on the arrow's new place.
    engine::Vector2 anchored = arrow->AnchoredPosition();
    // std::clamp needs a lower bound not above the upper one; with a padding of (50, 20) both
    // become 50.
    anchored.x = std::clamp(anchored.x, ArrowPadding.x, std::max(ArrowPadding.x, ArrowPadding.y));
    arrow->SetAnchoredPosition(anchored);
}

void ArrowHelper::Inject(const engine::Resolver& resolver) {
    ArrowHelperBase::Inject(resolver);
    // May leave null, which GetScreenPoint treats like a scene without a camera.
    _dataScene = resolver.TryResolve<DataScene>();
}

engine::Vector3 ArrowHelper::GetScreenPoint(engine::Vector3 point) {
    const engine::Camera* camera = _dataScene ? _dataScene->MainCamera.Get() : nullptr;
    if (!camera) {
        engine::Console::LogWarning("ArrowHelper on '" + GetGameObject().Name() +
                                    "': the scene has no camera; the point is used as a screen point");
        return point;
    }
    return camera->WorldToScreenPoint(point);
}

}  // namespace game
