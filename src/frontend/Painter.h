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

// Drawing in the engine's screen space (pixels from the lower-left corner of the reference screen),
// mapped onto the renderer's real pixels: the reference screen scaled to fit and centred. Nothing is
// drawn outside the reference area.
class Painter {
public:
    Painter(SDL_Renderer* renderer, int screenWidth, int screenHeight)
        : renderer_(renderer), width_(screenWidth), height_(screenHeight) {}

    // Fits the reference screen into an output of this many pixels.
    void Fit(int outputWidth, int outputHeight);
    // Output pixels per reference pixel, and where the reference area starts in the output.
    float Scale() const { return scale_; }
    float OffsetX() const { return offsetX_; }
    float OffsetY() const { return offsetY_; }

    // Paints what lies outside the reference area in the output (the bars), and nothing inside it.
    void FillBars(engine::Color c);

    // Everything after is cut to this rectangle (and always to the reference area); none lifts the cut.
    void SetClip(const std::optional<engine::Rect>& clip);
    void FillRect(const engine::Rect& r, engine::Color c);
    void FillEllipse(const engine::Rect& r, engine::Color c);
    // A convex or star-shaped polygon (fanned from its first point), textured when a texture is given:
    // uv are 0..1 over `src` of the texture, v up.
    void FillFan(const std::vector<engine::Vector2>& points, engine::Color c, SDL_Texture* texture = nullptr,
                 const SDL_Rect* src = nullptr, int textureWidth = 0, int textureHeight = 0,
                 const engine::Rect* uvRect = nullptr);
    void DrawTexture(SDL_Texture* texture, const SDL_Rect* src, const engine::Rect& dst, engine::Color tint);
    // A texture made at output size (a text line), copied pixel for pixel and centred on `dst`.
    void DrawTextureUnscaled(SDL_Texture* texture, int width, int height, const engine::Rect& dst, engine::Color tint);

private:
    float X(float x) const { return offsetX_ + x * scale_; }
    float Y(float y) const { return offsetY_ + (static_cast<float>(height_) - y) * scale_; }

    SDL_Renderer* renderer_;
    int width_, height_;
    float scale_ = 1, offsetX_ = 0, offsetY_ = 0;
    int outputWidth_ = 0, outputHeight_ = 0;
};

// The overlap of two rectangles (empty when they do not meet).
engine::Rect Intersect(const engine::Rect& a, const engine::Rect& b);

}  // namespace frontend
