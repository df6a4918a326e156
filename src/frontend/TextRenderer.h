#pragma once

#include <map>
#include <string>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace frontend {

// Strings turned into white textures (tinted when drawn), cached by string, weight and pixel size.
class TextRenderer {
public:
    static constexpr const char* kRegularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    struct Line {
        SDL_Texture* texture = nullptr;  // none for an empty string or without fonts
        int width = 0, height = 0;
    };

    explicit TextRenderer(SDL_Renderer* renderer);
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // False when a font could not be opened (an error line was logged once); texts are then only measured roughly.
    bool HasFonts() const { return fontsFound_; }
    const Line& Render(const std::string& text, bool bold, int pixelSize);
    int LineHeight(bool bold, int pixelSize);
    size_t CachedCount() const { return cache_.size(); }

private:
    TTF_Font* Font(bool bold, int pixelSize);
    void ClearCache();

    SDL_Renderer* renderer_;
    bool fontsFound_ = true;
    std::map<std::pair<bool, int>, TTF_Font*> fonts_;
    std::unordered_map<std::string, Line> cache_;
};

}  // namespace frontend
