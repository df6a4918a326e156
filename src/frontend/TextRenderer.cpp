/*
 * Turns strings into textures with SDL_ttf and keeps them, so a string drawn again costs only a
 * lookup. Fonts are opened on first use for a weight and size; textures are cached under a key of
 * text, weight, reference size and output size. Widths come from the font at the reference size,
 * pixels from the font at the scaled size. Once the library or a font fails to open, sizes are
 * estimated from the byte count and new lines carry no texture. BeginFrame advances the counter
 * that eviction compares against.
 */
#include "frontend/TextRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Console.h"

namespace frontend {

namespace {
constexpr size_t kMaxCached = 4096;
constexpr int kMaxPixelSize = 400;
}  // namespace

TextRenderer::TextRenderer(SDL_Renderer* renderer) : renderer_(renderer) {
    if (TTF_Init() != 0) {
        engine::Console::LogError(std::string("frontend: cannot start the font library: ") + TTF_GetError());
        fontsFound_ = false;
    }
}

TextRenderer::~TextRenderer() {
    // Textures and fonts go before TTF_Quit, and the SDL renderer must still exist here, since
    // destroying it also frees its textures.
    for (auto& [key, entry] : cache_) {
        if (entry.line.texture) SDL_DestroyTexture(entry.line.texture);
    }
    for (auto& [key, font] : fonts_) {
        if (font) TTF_CloseFont(font);
    }
    if (TTF_WasInit()) TTF_Quit();
}

void TextRenderer::SetScale(float scale) { scale_ = scale > 0 ? scale : 1; }

void TextRenderer::Evict() {
    // What the current frame drew stays; a counter changing every frame must not flush the rest.
    for (auto it = cache_.begin(); it != cache_.end();) {
        // Lines last used in this frame or the one before pass the first test. The second drops
        // entries whatever their age while the map is full, so at least one slot is free
        // afterwards.
        if (it->second.lastUsed + 1 < frame_ || cache_.size() >= kMaxCached) {
            if (it->second.line.texture) SDL_DestroyTexture(it->second.line.texture);
            it = cache_.erase(it);
        } else {
            ++it;
        }
    }
}

TTF_Font* TextRenderer::Font(bool bold, int pixelSize) {
    if (!fontsFound_) return nullptr;
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    auto [it, added] = fonts_.try_emplace({bold, pixelSize}, nullptr);
    if (added) {
        it->second = TTF_OpenFont(bold ? kBoldFont : kRegularFont, pixelSize);
        if (!it->second) {
            engine::Console::LogError(std::string("frontend: cannot open the font: ") + TTF_GetError());
            fontsFound_ = false;
        }
    }
    return it->second;
}

int TextRenderer::LineHeight(bool bold, int pixelSize) {
    TTF_Font* font = Font(bold, pixelSize);
    return font ? TTF_FontLineSkip(font) : pixelSize;
}

int TextRenderer::Width(const std::string& text, bool bold, int pixelSize) {
    TTF_Font* font = text.empty() ? nullptr : Font(bold, pixelSize);
    int w = 0, h = 0;
    if (font && TTF_SizeUTF8(font, text.c_str(), &w, &h) == 0) return w;
    return static_cast<int>(text.size()) * pixelSize / 2;
}

const TextRenderer::Line& TextRenderer::Render(const std::string& text, bool bold, int pixelSize) {
    const int outputSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(pixelSize) * scale_)));
    key_.assign(text);
    // The literals are split because b is a hex digit and would otherwise be read as part of the
    // escape.
    key_ += bold ? "\x1f" "b" : "\x1f" "r";
    key_ += std::to_string(pixelSize);
    key_ += '/';
    key_ += std::to_string(outputSize);
    if (auto it = cache_.find(key_); it != cache_.end()) {
        it->second.lastUsed = frame_;
        return it->second.line;
    }
    if (cache_.size() >= kMaxCached) Evict();
    Line line;
    TTF_Font* font = text.empty() ? nullptr : Font(bold, pixelSize);
    TTF_Font* output = font && outputSize != pixelSize ? Font(bold, outputSize) : font;
    if (font && output) {
        if (SDL_Surface* s = TTF_RenderUTF8_Blended(output, text.c_str(), SDL_Color{255, 255, 255, 255})) {
            line.texture = SDL_CreateTextureFromSurface(renderer_, s);
            line.textureWidth = s->w;
            line.textureHeight = s->h;
            SDL_FreeSurface(s);
        }
        // A 40 pixel text at scale 0.5 is drawn with the 20 pixel font but measured with the 40
        // pixel one, so its width agrees with what Width gives to the layout.
        if (output == font) {
            line.width = line.textureWidth, line.height = line.textureHeight;
        } else if (TTF_SizeUTF8(font, text.c_str(), &line.width, &line.height) != 0) {
            line.width = static_cast<int>(std::lround(static_cast<float>(line.textureWidth) / scale_));
            line.height = static_cast<int>(std::lround(static_cast<float>(line.textureHeight) / scale_));
        }
    } else {
        line.width = static_cast<int>(text.size()) * pixelSize / 2;
        line.height = pixelSize;
    }
    return cache_.emplace(key_, Entry{line, frame_}).first->second.line;
}

}  // namespace frontend
