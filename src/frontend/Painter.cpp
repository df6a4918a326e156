/*
 * Draws shapes and textures through SDL after converting them from the reference screen, where y
 * grows upward, to output pixels, where y grows downward. Fit sets the scale and offsets that X
 * and Y apply in every later call, so it has to run again whenever the output changes size. The
 * clip is state kept in the renderer: SetClip confines drawing to the reference area, while
 * FillBars removes the clip to reach the space around it. Rectangles and ellipses are filled with
 * a plain colour, and FillEllipse hands its points to FillFan.
 */
#include "frontend/Painter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace frontend {

namespace {

// Out-of-range values are clamped before the cast, which would otherwise wrap; 0.5 gives 127.5 and
// rounds to 128.
Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }
SDL_Color ToSdl(engine::Color c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

// Opaque colours are written without blending: the software renderer blends every pixel otherwise,
// alpha 255 or not.
void SetDrawColour(SDL_Renderer* renderer, SDL_Color c) {
    SDL_SetRenderDrawBlendMode(renderer, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
}

}  // namespace

engine::Rect Intersect(const engine::Rect& a, const engine::Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.XMax(), b.XMax()), y1 = std::min(a.YMax(), b.YMax());
    // Rectangles that only touch count as apart. Returning zero sizes here keeps a negative width
    // or height from reaching the callers.
    if (x1 <= x0 || y1 <= y0) return {x0, y0, 0, 0};
    return {x0, y0, x1 - x0, y1 - y0};
}

void Painter::Fit(int outputWidth, int outputHeight) {
    outputWidth_ = outputWidth, outputHeight_ = outputHeight;
    // With no usable size the mapping falls back to scale 1 and no offset, which also avoids
    // dividing by zero below.
    if (outputWidth <= 0 || outputHeight <= 0 || width_ <= 0 || height_ <= 0) {
        scale_ = 1, offsetX_ = offsetY_ = 0;
        return;
    }
    // The smaller ratio wins, so the whole reference screen stays visible. For 1080x1920 in a
    // 1920x1080 output the ratios are 1.78 and 0.5625; the area becomes 607.5 wide and starts at
    // floor(656.25) = 656, with bars left and right.
    scale_ = std::min(static_cast<float>(outputWidth) / static_cast<float>(width_),
                      static_cast<float>(outputHeight) / static_cast<float>(height_));
    offsetX_ = std::floor((static_cast<float>(outputWidth) - static_cast<float>(width_) * scale_) / 2);
    offsetY_ = std::floor((static_cast<float>(outputHeight) - static_cast<float>(height_) * scale_) / 2);
}

void Painter::FillBars(engine::Color c) {
    // The bars lie outside the area SetClip allows, so the clip has to go first. It stays off
    // afterwards: call SetClip again before drawing that must be cut.
    SDL_RenderSetClipRect(renderer_, nullptr);
    SetDrawColour(renderer_, ToSdl(c));
    // The area's far edges rounded down, so no column is left unpainted between a bar and the area.
    const int x0 = static_cast<int>(offsetX_), y0 = static_cast<int>(offsetY_);
    const int x1 = static_cast<int>(std::floor(X(static_cast<float>(width_)))) - 1;
    const int y1 = static_cast<int>(std::floor(Y(0))) - 1;
    const SDL_Rect bars[] = {{0, 0, x0, outputHeight_},
                             {x1, 0, outputWidth_ - x1, outputHeight_},
                             {0, 0, outputWidth_, y0},
                             {0, y1, outputWidth_, outputHeight_ - y1}};
    for (const SDL_Rect& r : bars) {
        // A side without a bar gives a rectangle of no width or height, which is skipped.
        if (r.w > 0 && r.h > 0) SDL_RenderFillRect(renderer_, &r);
    }
}

void Painter::SetClip(const std::optional<engine::Rect>& clip) {
    const engine::Rect area{0, 0, static_cast<float>(width_), static_cast<float>(height_)};
    const engine::Rect cut = clip ? Intersect(*clip, area) : area;
    // Edges round outward, so a pixel the rectangle covers only partly is still drawn. In y the
    // upper edge, YMax, gives the smaller output coordinate.
    const int x0 = static_cast<int>(std::floor(X(cut.x))), x1 = static_cast<int>(std::ceil(X(cut.XMax())));
    const int y0 = static_cast<int>(std::floor(Y(cut.YMax()))), y1 = static_cast<int>(std::ceil(Y(cut.y)));
    // SDL takes an empty rectangle as no clip at all: keep one pixel far off screen instead.
    SDL_Rect r{x0, y0, x1 - x0, y1 - y0};
    if (cut.width <= 0 || cut.height <= 0 || r.w <= 0 || r.h <= 0) r = {-10, -10, 1, 1};
    SDL_RenderSetClipRect(renderer_, &r);
}

void Painter::FillRect(const engine::Rect& r, engine::Color c) {
    if (r.width <= 0 || r.height <= 0 || c.a <= 0) return;
    SetDrawColour(renderer_, ToSdl(c));
    // SDL wants the top-left corner, which is x and YMax in the engine's upward space.
    const SDL_FRect f{X(r.x), Y(r.YMax()), r.width * scale_, r.height * scale_};
    SDL_RenderFillRectF(renderer_, &f);
}

void Painter::FillEllipse(const engine::Rect& r, engine::Color c) {
    if (r.width <= 0 || r.height <= 0) return;
    const engine::Vector2 centre = r.Center();
    // Segments follow the size on screen: small shapes need few.
    const int segments = std::clamp(static_cast<int>((r.width + r.height) * scale_ / 16), 8, 32);
    std::vector<engine::Vector2> points{centre};
    points.reserve(static_cast<size_t>(segments) + 2);
    // The loop runs to i == segments on purpose: the last point repeats the first one on the rim
    // and closes the fan. With the centre that makes segments + 2 points.
    for (int i = 0; i <= segments; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(segments);
        points.push_back({centre.x + std::cos(a) * r.width / 2, centre.y + std::sin(a) * r.height / 2});
    }
    FillFan(points, c);
}

void Painter::FillFan(const std::vector<engine::Vector2>& points, engine::Color c, SDL_Texture* texture,
                      const SDL_Rect* src, int textureWidth, int textureHeight, const engine::Rect* uvRect) {
    if (points.size() < 3 || c.a <= 0) return;
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(points.size());
    const SDL_Color colour = ToSdl(c);
    // Without a texture SDL blends by the renderer's draw mode, so it is set here. A textured fan
    // uses the blend mode already on the texture, and its tint comes from the vertex colours.
    if (!texture) SetDrawColour(renderer_, colour);
    for (const engine::Vector2& p : points) {
        SDL_Vertex v{};
        v.position = {X(p.x), Y(p.y)};
        v.color = colour;
        if (texture && src && uvRect && uvRect->width > 0 && uvRect->height > 0 && textureWidth > 0 &&
            textureHeight > 0) {
            const float u = (p.x - uvRect->x) / uvRect->width, w = (p.y - uvRect->y) / uvRect->height;
            // v grows upward but texture rows grow downward, hence 1 - w. With src y 10 and height
            // 20 in a texture 100 high, the top edge (w = 1) maps to 0.1 and the bottom (w = 0) to
            // 0.3.
            v.tex_coord = {(src->x + u * src->w) / textureWidth, (src->y + (1 - w) * src->h) / textureHeight};
        }
        vertices.push_back(v);
    }
    std::vector<int> indices;
    indices.reserve((points.size() - 2) * 3);
    // Every triangle starts at point 0, so n points give n - 2 triangles: five points give
    // (0,1,2), (0,2,3) and (0,3,4).
    for (size_t i = 1; i + 1 < points.size(); ++i) {
        indices.push_back(0);
        indices.push_back(static_cast<int>(i));
        indices.push_back(static_cast<int>(i + 1));
    }
    SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

void Painter::DrawTexture(SDL_Texture* texture, const SDL_Rect* src, const engine::Rect& dst, engine::Color tint) {
    if (!texture || dst.width <= 0 || dst.height <= 0 || tint.a <= 0) return;
    const SDL_Color s = ToSdl(tint);
    // Tint and blend mode are stored on the texture itself, and sprites can share one, so they are
    // set before each copy to replace what the last draw left.
    SDL_SetTextureColorMod(texture, s.r, s.g, s.b);
    SDL_SetTextureAlphaMod(texture, s.a);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    const SDL_FRect f{X(dst.x), Y(dst.YMax()), dst.width * scale_, dst.height * scale_};
    SDL_RenderCopyF(renderer_, texture, src, &f);
}

void Painter::DrawTextureUnscaled(SDL_Texture* texture, int width, int height, const engine::Rect& dst,
                                  engine::Color tint) {
    if (!texture || width <= 0 || height <= 0 || tint.a <= 0) return;
    const SDL_Color s = ToSdl(tint);
    SDL_SetTextureColorMod(texture, s.r, s.g, s.b);
    SDL_SetTextureAlphaMod(texture, s.a);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // Whole pixels, so the copy is never stretched.
    const SDL_Rect r{static_cast<int>(std::lround(X(dst.Center().x) - static_cast<float>(width) / 2)),
                     static_cast<int>(std::lround(Y(dst.Center().y) - static_cast<float>(height) / 2)), width, height};
    SDL_RenderCopy(renderer_, texture, nullptr, &r);
}

}  // namespace frontend
