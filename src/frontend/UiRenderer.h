#pragma once

#include <optional>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector.h"

namespace engine {
class Camera;
class Engine;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace frontend {

class DrawRecord;
class Painter;
class SpriteAtlas;
class TextRenderer;

// The screen-space UI trees in draw order: sorting layers by sort order, and within one the
// hierarchy (children over their parent, later siblings over earlier ones). Images, rich texts with
// inline sprites, canvas-group alpha and mask clipping.
class UiRenderer {
public:
    UiRenderer(Painter& painter, SpriteAtlas& sprites, TextRenderer& text, DrawRecord& record)
        : painter_(painter), sprites_(sprites), text_(text), record_(record) {}
    void Draw(engine::Engine& engine);
    // The world-space canvases through the active camera, over the world and under the screen UI:
    // their images and texts as the rectangles their corners project to.
    void DrawWorldCanvases(engine::Engine& engine);

    // The polygons a filled image shows, in screen pixels: each convex, for fanning.
    static std::vector<std::vector<engine::Vector2>> FillPolygons(const engine::Image& image, const engine::Rect& rect);

private:
    void Visit(engine::GameObject& object, std::optional<engine::Rect> clip, bool root);
    void VisitWorld(engine::GameObject& object, const engine::Camera& camera);
    void DrawImage(const engine::Image& image, const engine::Rect& rect, const std::optional<engine::Rect>& clip);
    void DrawText(const engine::Text& text, const engine::Rect& rect, float scale, const std::optional<engine::Rect>& clip);
    void SetClip(const std::optional<engine::Rect>& clip);

    Painter& painter_;
    SpriteAtlas& sprites_;
    TextRenderer& text_;
    DrawRecord& record_;
    engine::Rect screen_;
};

}  // namespace frontend
