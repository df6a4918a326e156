/*
 * Turns a sprite, or just its name, into a texture and a source rectangle that can be drawn. Get
 * loads the sprite's sheet once through LoadSheet, then returns a part of it or goes on to
 * Placeholder, which paints a shape with initials and caches it by name. Sheets that failed to
 * load and sprites on the placeholder sheet take that second path. The returned Picture only
 * borrows its texture, so it must not be used after the atlas is gone.
 */
#include "frontend/SpriteAtlas.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/Console.h"
#include "engine/resources/ResourceStore.h"
#include "engine/resources/Sprite.h"
#include "engine/resources/SpritePlaceholder.h"
#include "frontend/TextRenderer.h"

namespace frontend {

namespace {

constexpr int kPlaceholderSize = 128;

Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

bool Inside(engine::SpritePlaceholder::Shape shape, float x, float y) {
    // x, y in -1..1
    switch (shape) {
        case engine::SpritePlaceholder::Shape::Circle:
            return x * x + y * y <= 0.96f;
        case engine::SpritePlaceholder::Shape::Diamond:
            return std::fabs(x) + std::fabs(y) <= 1.0f;
        case engine::SpritePlaceholder::Shape::RoundedSquare: {
            // The corners are arcs of radius 0.3 centred 0.64 from the middle on both axes. Point
            // (0.9, 0.5) lies beside a straight edge and is inside; at (0.9, 0.9) ax and ay are
            // 0.26, and 0.135 exceeds 0.09, so it is outside.
            const float r = 0.3f, ax = std::fabs(x) - (0.94f - r), ay = std::fabs(y) - (0.94f - r);
            if (ax <= 0 || ay <= 0) return std::fabs(x) <= 0.94f && std::fabs(y) <= 0.94f;
            return ax * ax + ay * ay <= r * r;
        }
    }
    return false;
}

}  // namespace

SpriteAtlas::SpriteAtlas(SDL_Renderer* renderer, std::filesystem::path resourcesRoot, engine::ResourceStore* store)
    : renderer_(renderer), root_(std::move(resourcesRoot)), store_(store) {
    // If either call fails font_ stays null and placeholders are drawn without letters.
    if (TTF_Init() == 0) font_ = TTF_OpenFont(TextRenderer::kBoldFont, kPlaceholderSize / 2);
}

// The renderer must still exist here, as the textures belong to it. The font is closed before
// TTF_Quit shuts its library down.
SpriteAtlas::~SpriteAtlas() {
    for (auto& [name, p] : placeholders_) {
        if (p.texture) SDL_DestroyTexture(p.texture);
    }
    for (auto& [name, s] : sheets_) {
        if (s.texture) SDL_DestroyTexture(s.texture);
        if (s.pixels) SDL_FreeSurface(s.pixels);
    }
    if (font_) TTF_CloseFont(font_);
    if (TTF_WasInit()) TTF_Quit();
}

const SpriteAtlas::Sheet& SpriteAtlas::LoadSheet(const std::string& texture) {
    // The entry is added before loading, so a sheet that fails is remembered as empty: it is
    // logged once and not tried again.
    auto [it, added] = sheets_.try_emplace(texture);
    if (!added) return it->second;
    Sheet& sheet = it->second;
    const std::string path = (root_ / texture).string();
    SDL_Surface* surface = IMG_Load(path.c_str());
    if (!surface) {
        engine::Console::LogError("frontend: cannot load the sprite sheet '" + texture + "': " + IMG_GetError());
        return sheet;
    }
    sheet.width = surface->w;
    sheet.height = surface->h;
    sheet.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    // Only this sheet keeps its pixels in memory, because Get reads colours from it. RGBA32 fixes
    // the byte order as red, green, blue, alpha.
    if (texture == engine::kPlaceholderSheetTexture)
        sheet.pixels = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    return sheet;
}

SpriteAtlas::Picture SpriteAtlas::Get(const engine::Sprite& sprite) {
    const Sheet& sheet = LoadSheet(sprite.texture);
    // Sheet rectangles count from the lower-left corner of the texture.
    const SDL_Rect src{static_cast<int>(sprite.x), static_cast<int>(sheet.height - sprite.y - sprite.height),
                       static_cast<int>(sprite.width), static_cast<int>(sprite.height)};
    if (sheet.pixels) {
        // The pixel at the sprite's middle gives the placeholder its colour. Clamping keeps the
        // read inside the surface when the rectangle reaches past the sheet.
        const int cx = std::clamp(src.x + src.w / 2, 0, sheet.width - 1);
        const int cy = std::clamp(src.y + src.h / 2, 0, sheet.height - 1);
        const auto* px = static_cast<const Uint8*>(sheet.pixels->pixels) + cy * sheet.pixels->pitch + cx * 4;
        const SDL_Color colour{px[0], px[1], px[2], 255};
        return Placeholder(sprite.name, &colour);
    }
    if (!sheet.texture) return Placeholder(sprite.name, nullptr);
    return {sheet.texture, src, sheet.width, sheet.height, false};
}

SpriteAtlas::Picture SpriteAtlas::Get(std::string_view spriteName) {
    if (store_) {
        if (const engine::Sprite* s = store_->FindSprite(spriteName)) return Get(*s);
    }
    // Without a sheet colour, the placeholder takes the one its name's rule gives.
    return Placeholder(spriteName, nullptr);
}

SpriteAtlas::Picture SpriteAtlas::Placeholder(std::string_view name, const SDL_Color* colour) {
    const std::string key(name);
    // The name alone is the key, so the colour passed in matters only the first time a name is
    // asked for.
    if (auto it = placeholders_.find(key); it != placeholders_.end()) return it->second;
    const auto rule = engine::PlaceholderFor(name);
    engine::SpritePlaceholder p = rule.value_or(engine::SpritePlaceholder{
        engine::SpritePlaceholder::Shape::RoundedSquare, engine::Color{0.5f, 0.5f, 0.5f, 1}, "?"});
    SDL_Color fill = colour ? *colour : SDL_Color{Channel(p.color.r), Channel(p.color.g), Channel(p.color.b), 255};
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kPlaceholderSize, kPlaceholderSize, 32, SDL_PIXELFORMAT_RGBA32);
    Picture picture;
    // The empty picture is cached too; Painter::DrawTexture skips its null texture.
    if (!s) return placeholders_.emplace(key, picture).first->second;
    for (int y = 0; y < kPlaceholderSize; ++y) {
        auto* row = static_cast<Uint8*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < kPlaceholderSize; ++x) {
            // Samples at pixel centres, mapped to -1..1: column 0 gives -0.996 and column 127
            // gives 0.996, so the shape is symmetric.
            const float fx = (x + 0.5f) / kPlaceholderSize * 2 - 1, fy = (y + 0.5f) / kPlaceholderSize * 2 - 1;
            const bool in = Inside(p.shape, fx, fy);
            row[x * 4 + 0] = fill.r;
            row[x * 4 + 1] = fill.g;
            row[x * 4 + 2] = fill.b;
            // Pixels outside keep the fill colour and only lose their alpha, so filtering at the
            // edge doesn't mix in black.
            row[x * 4 + 3] = in ? 255 : 0;
        }
    }
    if (font_) {
        // Dark letters on light colours, light on dark.
        const float luma = 0.299f * fill.r + 0.587f * fill.g + 0.114f * fill.b;
        const SDL_Color ink = luma > 150 ? SDL_Color{30, 30, 30, 255} : SDL_Color{255, 255, 255, 255};
        if (SDL_Surface* text = TTF_RenderUTF8_Blended(font_, p.initials.c_str(), ink)) {
            SDL_Rect dst{(kPlaceholderSize - text->w) / 2, (kPlaceholderSize - text->h) / 2, text->w, text->h};
            SDL_SetSurfaceBlendMode(text, SDL_BLENDMODE_BLEND);
            SDL_BlitSurface(text, nullptr, s, &dst);
            SDL_FreeSurface(text);
        }
    }
    picture.texture = SDL_CreateTextureFromSurface(renderer_, s);
    SDL_FreeSurface(s);
    picture.src = {0, 0, kPlaceholderSize, kPlaceholderSize};
    picture.textureWidth = picture.textureHeight = kPlaceholderSize;
    picture.placeholder = true;
    return placeholders_.emplace(key, picture).first->second;
}

}  // namespace frontend
