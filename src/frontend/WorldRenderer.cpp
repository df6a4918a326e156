/*
 * Projects the bounding box of each enabled world visual through the active camera to a screen
 * rectangle, then paints from far to near so that nearer visuals cover farther ones. Draw makes
 * two passes: the first collects the visuals that pass the camera and screen tests, the second
 * paints shape, sprite and label for each of them. Shapes and labels are also entered in the draw
 * record on the World layer. Screen y grows upward, so a rectangle's y is its lower edge.
 */
#include "frontend/WorldRenderer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/world/WorldVisual.h"
#include "frontend/DrawRecord.h"
#include "frontend/Painter.h"
#include "frontend/SpriteAtlas.h"
#include "frontend/TextRenderer.h"

namespace frontend {

namespace {

// A visual that passed the tests of the first pass. The pointer is borrowed, and the list holding
// it lives for one Draw call.
struct Placed {
    const engine::WorldVisual* visual;
    engine::Rect rect;
    float depth;
    size_t order;
};

// Alpha stays as it is, so the rim of a translucent visual is no more opaque than its colour asks.
engine::Color Darker(engine::Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

}  // namespace

void WorldRenderer::Draw(engine::Engine& engine) {
    const engine::Camera* camera = engine.Cameras().Active();
    if (!camera) return;
    const engine::Rect screen = engine.GetScreen().PixelRect();
    std::vector<Placed> placed;
    size_t order = 0;
    for (const engine::WorldVisual* v : engine.FindObjectsOfType<engine::WorldVisual>()) {
        if (!v->IsActiveAndEnabled()) continue;
        const engine::Transform& t = v->GetGameObject().GetTransform();
        const engine::Vector3 h{v->Size().x / 2, v->Size().y / 2, v->Size().z / 2};
        // The bounds start inverted, so the first corner replaces all four.
        float x0 = std::numeric_limits<float>::max(), y0 = x0, x1 = -x0, y1 = -x0;
        bool behind = false;
        for (int corner = 0; corner < 8; ++corner) {
            // The three bits of the counter pick the sign on each axis: corner 5, binary 101, is
            // +x, -y, +z.
            const engine::Vector3 local{corner & 1 ? h.x : -h.x, corner & 2 ? h.y : -h.y, corner & 4 ? h.z : -h.z};
            const engine::Vector3 p = camera->WorldToScreenPoint(t.TransformPoint(local));
            // One corner at or behind the camera plane drops the whole visual, because projecting
            // such a point gives no usable rectangle.
            behind |= p.z <= 0;
            x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
        }
        if (behind) continue;
        const engine::Rect rect{x0, y0, x1 - x0, y1 - y0};
        if (Intersect(rect, screen).width <= 0) continue;
        // Depth is measured at the object's position, not at its nearest corner, so a large visual
        // sorts by its origin.
        placed.push_back({v, rect, camera->WorldToScreenPoint(t.Position()).z, order++});
    }
    std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) { return a.depth > b.depth; });

    painter_.SetClip(std::nullopt);
    for (const Placed& p : placed) {
        const engine::WorldVisual& v = *p.visual;
        const engine::Color colour = v.GetColor();
        switch (v.Shape()) {
            case engine::WorldShapeKind::Box: {
                painter_.FillRect(p.rect, Darker(colour, 0.6f));
                // On a 100 by 50 rectangle the inset is 4, which leaves a 92 by 42 face inside the
                // darker rim.
                const float inset = std::min(p.rect.width, p.rect.height) * 0.08f;
                painter_.FillRect({p.rect.x + inset, p.rect.y + inset, p.rect.width - 2 * inset,
                                   p.rect.height - 2 * inset},
                                  colour);
                break;
            }
            case engine::WorldShapeKind::Disc:
                painter_.FillEllipse(p.rect, Darker(colour, 0.7f));
                painter_.FillEllipse({p.rect.x + p.rect.width * 0.1f, p.rect.y + p.rect.height * 0.1f,
                                      p.rect.width * 0.8f, p.rect.height * 0.8f},
                                     colour);
                break;
            case engine::WorldShapeKind::Capsule: {
                // At 40 by 100, r is 20: a 40 by 40 ellipse at each end and a 60 high rectangle
                // between their centres. When the rectangle is wider than high, both ellipses
                // coincide and the middle part has no height.
                const float r = std::min(p.rect.width, p.rect.height) / 2;
                painter_.FillEllipse({p.rect.x, p.rect.YMax() - 2 * r, p.rect.width, 2 * r}, colour);
                painter_.FillEllipse({p.rect.x, p.rect.y, p.rect.width, 2 * r}, colour);
                painter_.FillRect({p.rect.x, p.rect.y + r, p.rect.width, std::max(0.0f, p.rect.height - 2 * r)}, colour);
                break;
            }
        }
        // The record gets the full rectangle and the undarkened colour. The sprite has no entry of
        // its own, only its name here.
        record_.Add(DrawRecord::Shape{DrawRecord::Layer::World, p.rect, colour, v.SpriteName(), v.GetGameObject().Name()});
        if (!v.SpriteName().empty()) {
            const SpriteAtlas::Picture pic = sprites_.Get(v.SpriteName());
            // With a label the picture moves up, so the two do not cover each other.
            const float side = std::max(24.0f, std::min(p.rect.width, p.rect.height) * (v.Label().empty() ? 0.8f : 0.6f));
            // For a labelled 100 by 100 rectangle the side is 60 and the centre lies 38 below the
            // top, so the picture spans 32 to 92 above the lower edge.
            const float cy = v.Label().empty() ? p.rect.Center().y : p.rect.YMax() - side / 2 - p.rect.height * 0.08f;
            const engine::Rect dst{p.rect.Center().x - side / 2, cy - side / 2, side, side};
            painter_.DrawTexture(pic.texture, &pic.src, dst, engine::Color::White());
        }
        if (!v.Label().empty()) {
            // The size follows the height between 60 and 120; outside that range it stays at 18 or
            // 36.
            const int px = static_cast<int>(std::clamp(p.rect.height * 0.3f, 18.0f, 36.0f));
            const TextRenderer::Line& line = text_.Render(v.Label(), true, px);
            const float cy = v.SpriteName().empty() ? p.rect.Center().y : p.rect.y + p.rect.height * 0.1f + line.height / 2.0f;
            const engine::Rect dst{p.rect.Center().x - line.width / 2.0f, cy - line.height / 2.0f,
                                   static_cast<float>(line.width), static_cast<float>(line.height)};
            // The shadow is drawn first, two pixels right and down, so the white text lies over
            // it.
            painter_.DrawTextureUnscaled(line.texture, line.textureWidth, line.textureHeight,
                                         {dst.x + 2, dst.y - 2, dst.width, dst.height}, engine::Color{0, 0, 0, 0.8f});
            painter_.DrawTextureUnscaled(line.texture, line.textureWidth, line.textureHeight, dst, engine::Color::White());
            record_.Add(DrawRecord::TextRun{DrawRecord::Layer::World, dst, v.Label(), engine::Color::White(), true});
        }
    }
}

}  // namespace frontend
