#pragma once

#include <string>

#include "engine/math/Vector.h"

namespace engine {

// A named picture: a rectangle of a texture in pixels. Headless it is only its name and size.
struct Sprite {
    std::string name;
    std::string texture;  // path below resources/
    float x = 0, y = 0, width = 0, height = 0;
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;

    Vector2 Size() const { return {width, height}; }
};

}  // namespace engine
