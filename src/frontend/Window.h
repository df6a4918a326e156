#pragma once

#include <memory>
#include <string>

struct SDL_Window;
struct SDL_Renderer;

namespace frontend {

// The game's window: portrait, resizable; the painter shows the reference resolution scaled to fit
// with bars around it. Owns SDL's video subsystem while it lives.
class Window {
public:
    struct Settings {
        std::string title = "Anvilworks";
        int logicalWidth = 1080;
        int logicalHeight = 1920;
        bool softwareRenderer = false;
        bool hidden = false;
    };
    // None when there is no display; `error` says why.
    static std::unique_ptr<Window> Open(const Settings& settings, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Renderer* Renderer() const { return renderer_; }
    SDL_Window* Handle() const { return window_; }
    int LogicalWidth() const { return settings_.logicalWidth; }
    int LogicalHeight() const { return settings_.logicalHeight; }
    void Present();

private:
    explicit Window(Settings settings) : settings_(std::move(settings)) {}

    Settings settings_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace frontend
