#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>

#include <SDL.h>

namespace engine {
class ResourceStore;
struct Sprite;
}  // namespace engine

typedef struct _TTF_Font TTF_Font;

namespace frontend {

// The pictures of sprites: a rectangle of the sheet's texture, or a generated placeholder (a shape in
// the name's colour with its initials) where no art exists. Textures live as long as the atlas.
class SpriteAtlas {
public:
    struct Picture {
        SDL_Texture* texture = nullptr;
        SDL_Rect src{0, 0, 0, 0};
        int textureWidth = 0, textureHeight = 0;
        bool placeholder = false;
    };

    // `store` may be none: names then always give placeholders.
    SpriteAtlas(SDL_Renderer* renderer, std::filesystem::path resourcesRoot, engine::ResourceStore* store);
    ~SpriteAtlas();
    SpriteAtlas(const SpriteAtlas&) = delete;
    SpriteAtlas& operator=(const SpriteAtlas&) = delete;

    Picture Get(const engine::Sprite& sprite);
    Picture Get(std::string_view spriteName);

private:
    struct Sheet {
        SDL_Texture* texture = nullptr;
        SDL_Surface* pixels = nullptr;  // kept for the placeholder sheet, whose colours the placeholders take
        int width = 0, height = 0;
    };
    const Sheet& LoadSheet(const std::string& texture);
    Picture Placeholder(std::string_view name, const SDL_Color* colour);

    SDL_Renderer* renderer_;
    std::filesystem::path root_;
    engine::ResourceStore* store_;
    TTF_Font* font_ = nullptr;
    std::unordered_map<std::string, Sheet> sheets_;
    std::unordered_map<std::string, Picture> placeholders_;
};

}  // namespace frontend
