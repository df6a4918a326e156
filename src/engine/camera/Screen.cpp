/*
 * Validates and stores a new screen size, then tells the listeners.
 */
#include "engine/camera/Screen.h"

#include <string>

#include "engine/core/Console.h"

namespace engine {

void Screen::SetSize(int width, int height) {
    if (width < 1 || height < 1) {
        Console::LogError("Screen size " + std::to_string(width) + "x" + std::to_string(height) +
                          " refused; it stays " + std::to_string(width_) + "x" + std::to_string(height_));
        return;
    }
    // Setting the same size again raises nothing.
    if (width == width_ && height == height_)
        return;
    width_ = width;
    height_ = height;
    // Both fields are already stored, so handlers read the new size.
    changed_.Raise();
}

}  // namespace engine
