#include "frontend/Window.h"

#include <SDL.h>

#include <algorithm>

namespace frontend {

std::unique_ptr<Window> Window::Open(const Settings& settings, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    // A software renderer writes straight to the window; through a GL texture it would cost more.
    if (settings.softwareRenderer) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    std::unique_ptr<Window> w(new Window(settings));
    // Portrait, as tall as the display allows, never above the reference size.
    SDL_Rect usable{0, 0, settings.logicalWidth, settings.logicalHeight};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {0, 0, 1280, 1024};
    int height = std::min(settings.logicalHeight, static_cast<int>(usable.h * 0.9));
    height = std::max(height, 320);
    const int width = height * settings.logicalWidth / settings.logicalHeight;
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= settings.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    w->window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                  height, flags);
    if (!w->window_) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_StartTextInput();  // typed text reaches the focused input field
    // Drawing maps the reference screen onto the window's pixels itself (texts are made at that size);
    // smooth scaling of the pictures left costs the software renderer more than the rest of a frame.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, settings.softwareRenderer ? "nearest" : "linear");
    const Uint32 rendererFlags = settings.softwareRenderer ? SDL_RENDERER_SOFTWARE : 0;
    w->renderer_ = SDL_CreateRenderer(w->window_, -1, rendererFlags);
    if (!w->renderer_ && !settings.softwareRenderer) w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!w->renderer_) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(w->renderer_, SDL_BLENDMODE_BLEND);
    return w;
}

Window::~Window() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void Window::Present() { SDL_RenderPresent(renderer_); }

}  // namespace frontend
