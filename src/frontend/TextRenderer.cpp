#include "frontend/TextRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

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
    ClearCache();
    for (auto& [key, font] : fonts_) {
        if (font) TTF_CloseFont(font);
    }
    if (TTF_WasInit()) TTF_Quit();
}

void TextRenderer::ClearCache() {
    for (auto& [key, line] : cache_) {
        if (line.texture) SDL_DestroyTexture(line.texture);
    }
    cache_.clear();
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

const TextRenderer::Line& TextRenderer::Render(const std::string& text, bool bold, int pixelSize) {
    std::string key = text;
    key += bold ? "\x1f" "b" : "\x1f" "r";
    key += std::to_string(pixelSize);
    if (auto it = cache_.find(key); it != cache_.end()) return it->second;
    if (cache_.size() >= kMaxCached) ClearCache();
    Line line;
    TTF_Font* font = text.empty() ? nullptr : Font(bold, pixelSize);
    if (font) {
        if (SDL_Surface* s = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255})) {
            line.texture = SDL_CreateTextureFromSurface(renderer_, s);
            line.width = s->w;
            line.height = s->h;
            SDL_FreeSurface(s);
        }
    } else {
        line.width = static_cast<int>(text.size()) * pixelSize / 2;
        line.height = pixelSize;
    }
    return cache_.emplace(std::move(key), line).first->second;
}

}  // namespace frontend
