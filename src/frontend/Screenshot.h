#pragma once

#include <string>

struct SDL_Renderer;

namespace frontend {

// Writes what the renderer shows now as a PNG; false with `error` set when it cannot.
bool SaveScreenshot(SDL_Renderer* renderer, const std::string& path, std::string& error);

}  // namespace frontend
