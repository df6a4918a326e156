#include "frontend/Painter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace frontend {

namespace {

Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }
SDL_Color ToSdl(engine::Color c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

}  // namespace

engine::Rect Intersect(const engine::Rect& a, const engine::Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.XMax(), b.XMax()), y1 = std::min(a.YMax(), b.YMax());
    if (x1 <= x0 || y1 <= y0) return {x0, y0, 0, 0};
    return {x0, y0, x1 - x0, y1 - y0};
}

void Painter::SetClip(const std::optional<engine::Rect>& clip) {
    if (!clip) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    // SDL takes an empty rectangle as no clip at all: keep one pixel far off screen instead.
    SDL_Rect r{static_cast<int>(std::floor(clip->x)), static_cast<int>(std::floor(height_ - clip->YMax())),
               static_cast<int>(std::ceil(clip->width)), static_cast<int>(std::ceil(clip->height))};
    if (r.w <= 0 || r.h <= 0) r = {-10, -10, 1, 1};
    SDL_RenderSetClipRect(renderer_, &r);
}

void Painter::FillRect(const engine::Rect& r, engine::Color c) {
    if (r.width <= 0 || r.height <= 0 || c.a <= 0) return;
    const SDL_Color s = ToSdl(c);
    SDL_SetRenderDrawColor(renderer_, s.r, s.g, s.b, s.a);
    const SDL_FRect f{r.x, height_ - r.YMax(), r.width, r.height};
    SDL_RenderFillRectF(renderer_, &f);
}

void Painter::FillEllipse(const engine::Rect& r, engine::Color c) {
    if (r.width <= 0 || r.height <= 0) return;
    const engine::Vector2 centre = r.Center();
    const int segments = std::clamp(static_cast<int>((r.width + r.height) / 16), 8, 32);
    std::vector<engine::Vector2> points{centre};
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
    for (const engine::Vector2& p : points) {
        SDL_Vertex v{};
        v.position = {p.x, height_ - p.y};
        v.color = colour;
        if (texture && src && uvRect && uvRect->width > 0 && uvRect->height > 0 && textureWidth > 0 &&
            textureHeight > 0) {
            const float u = (p.x - uvRect->x) / uvRect->width, w = (p.y - uvRect->y) / uvRect->height;
            v.tex_coord = {(src->x + u * src->w) / textureWidth, (src->y + (1 - w) * src->h) / textureHeight};
        }
        vertices.push_back(v);
    }
    std::vector<int> indices;
    indices.reserve((points.size() - 2) * 3);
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
    SDL_SetTextureColorMod(texture, s.r, s.g, s.b);
    SDL_SetTextureAlphaMod(texture, s.a);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    const SDL_FRect f{dst.x, height_ - dst.YMax(), dst.width, dst.height};
    SDL_RenderCopyF(renderer_, texture, src, &f);
}

}  // namespace frontend
