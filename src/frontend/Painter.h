#pragma once

#include <optional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;

namespace frontend {

// Drawing in the engine's screen space (pixels from the lower-left corner) on a renderer whose
// logical size is that screen.
class Painter {
public:
    Painter(SDL_Renderer* renderer, int screenHeight) : renderer_(renderer), height_(screenHeight) {}

    // Everything after is cut to this rectangle; none lifts the cut.
    void SetClip(const std::optional<engine::Rect>& clip);
    void FillRect(const engine::Rect& r, engine::Color c);
    void FillEllipse(const engine::Rect& r, engine::Color c);
    // A convex or star-shaped polygon (fanned from its first point), textured when a texture is given:
    // uv are 0..1 over `src` of the texture, v up.
    void FillFan(const std::vector<engine::Vector2>& points, engine::Color c, SDL_Texture* texture = nullptr,
                 const SDL_Rect* src = nullptr, int textureWidth = 0, int textureHeight = 0,
                 const engine::Rect* uvRect = nullptr);
    void DrawTexture(SDL_Texture* texture, const SDL_Rect* src, const engine::Rect& dst, engine::Color tint);

private:
    SDL_Renderer* renderer_;
    int height_;
};

// The overlap of two rectangles (empty when they do not meet).
engine::Rect Intersect(const engine::Rect& a, const engine::Rect& b);

}  // namespace frontend
