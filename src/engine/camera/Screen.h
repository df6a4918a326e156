#pragma once

#include "engine/core/Event.h"
#include "engine/math/Rect.h"

namespace engine {

// The size of the screen in pixels. Headless it is a fixed setting (portrait 1080x1920); the
// windowed front end sets it from its window.
class Screen {
public:
    static constexpr int kDefaultWidth = 1080;
    static constexpr int kDefaultHeight = 1920;

    int Width() const { return width_; }
    int Height() const { return height_; }
    Rect PixelRect() const { return {0, 0, static_cast<float>(width_), static_cast<float>(height_)}; }
    // A size below one pixel is refused with an error and the old size stays.
    void SetSize(int width, int height);
    // Raised after the size changed.
    Event<>& Changed() { return changed_; }

private:
    int width_ = kDefaultWidth;
    int height_ = kDefaultHeight;
    Event<> changed_;
};

}  // namespace engine
