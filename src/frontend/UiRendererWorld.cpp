/*
 * Paints the world-space canvases by projecting them onto the screen. Each active root canvas is
 * walked from parent to child; the corners of a rectangle go through the active camera, and the
 * box around them is handed to the same DrawImage and DrawText that the screen canvases use, with
 * no mask clipping. Without an active camera nothing is drawn.
 */
#include <algorithm>
#include <limits>

#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "frontend/Painter.h"
#include "frontend/UiRenderer.h"

namespace frontend {

void UiRenderer::DrawWorldCanvases(engine::Engine& engine) {
    const engine::Camera* camera = engine.Cameras().Active();
    if (!camera)
        return;
    screen_ = engine.GetScreen().PixelRect();
    for (engine::Canvas* canvas : engine.Ui().Canvases()) {
        if (canvas->RenderMode() != engine::CanvasRenderMode::WorldSpace || !canvas->IsActiveAndEnabled() ||
            !canvas->IsRootCanvas())
            continue;
        VisitWorld(canvas->GetGameObject(), *camera);
    }
    painter_.SetClip(std::nullopt);
}

void UiRenderer::VisitWorld(engine::GameObject& object, const engine::Camera& camera) {
    if (!object.ActiveInHierarchy())
        return;
    const auto* rt = dynamic_cast<const engine::RectTransform*>(&object.GetTransform());
    if (!rt)
        return;
    float x0 = std::numeric_limits<float>::max(), y0 = x0, x1 = -x0, y1 = -x0;
    bool behind = false;
    for (const engine::Vector3& corner : rt->WorldCorners()) {
        const engine::Vector3 p = camera.WorldToScreenPoint(corner);
        behind |= p.z <= 0;
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    // A corner at or behind the camera has no usable projection, so one is enough to drop the
    // object together with its children.
    if (behind)
        return;
    // An upright box around the corners: a turned or slanted rectangle is drawn straight, filling
    // it.
    const engine::Rect rect{x0, y0, x1 - x0, y1 - y0};
    const float local = rt->GetRect().height;
    // A local height of 100 seen as 25 pixels gives 0.25, so distant text is set in a smaller
    // font.
    const float scale = local > 0 ? rect.height / local : 1.0f;
    for (const auto& c : object.Components()) {
        const auto* g = dynamic_cast<const engine::Graphic*>(c.get());
        if (!g || !g->IsActiveAndEnabled())
            continue;
        if (const auto* image = dynamic_cast<const engine::Image*>(g))
            DrawImage(*image, rect, std::nullopt);
        else if (const auto* text = dynamic_cast<const engine::Text*>(g))
            DrawText(*text, rect, scale, std::nullopt);
    }
    for (size_t i = 0; i < object.ChildCount(); ++i)
        VisitWorld(object.Child(i), camera);
}

}  // namespace frontend
