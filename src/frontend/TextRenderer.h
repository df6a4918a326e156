#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace frontend {

// Strings turned into white textures (tinted when drawn), cached by string, weight and pixel size.
// Sizes are measured in reference pixels; the texture is made at the output's own size (the
// reference size times the scale), so it is copied without stretching.
class TextRenderer {
public:
    static constexpr const char* kRegularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    struct Line {
        SDL_Texture* texture = nullptr;  // none for an empty string or without fonts
        int width = 0, height = 0;                // in reference pixels
        int textureWidth = 0, textureHeight = 0;  // in output pixels
    };

    explicit TextRenderer(SDL_Renderer* renderer);
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // False when a font could not be opened (an error line was logged once); texts are then only measured roughly.
    bool HasFonts() const { return fontsFound_; }
    // Output pixels per reference pixel; lines made from now on are made at that size.
    void SetScale(float scale);
    // A new frame: lines unused since the last one are the first to go when the cache is full.
    void BeginFrame() { ++frame_; }
    const Line& Render(const std::string& text, bool bold, int pixelSize);
    // The width Render would give, in reference pixels, without making a texture.
    int Width(const std::string& text, bool bold, int pixelSize);
    int LineHeight(bool bold, int pixelSize);
    size_t CachedCount() const { return cache_.size(); }

private:
    struct Entry {
        Line line;
        std::uint64_t lastUsed = 0;
    };
    TTF_Font* Font(bool bold, int pixelSize);
    void Evict();

    SDL_Renderer* renderer_;
    bool fontsFound_ = true;
    float scale_ = 1;
    std::uint64_t frame_ = 0;
    std::map<std::pair<bool, int>, TTF_Font*> fonts_;
    std::unordered_map<std::string, Entry> cache_;
    std::string key_;
};

}  // namespace frontend
