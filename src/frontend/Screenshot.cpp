/*
 * Copies the renderer's output into a temporary surface and saves that as a PNG, which must happen
 * before the frame is presented because SDL doesn't keep the back buffer's contents afterwards.
 */
#include "frontend/Screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

namespace frontend {

bool SaveScreenshot(SDL_Renderer* renderer, const std::string& path, std::string& error) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) {
        error = SDL_GetError();
        return false;
    }
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        error = SDL_GetError();
        return false;
    }
    // The whole output, bars included.
    SDL_RenderSetViewport(renderer, nullptr);
    const bool read = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) == 0;
    bool ok = read && IMG_SavePNG(s, path.c_str()) == 0;
    // The message comes from the step that failed: reading the pixels or writing the file.
    if (!ok) error = read ? IMG_GetError() : SDL_GetError();
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace frontend
