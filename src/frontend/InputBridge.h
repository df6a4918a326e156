#pragma once

#include "engine/math/Vector.h"

union SDL_Event;

namespace engine {
class Input;
enum class KeyCode;
}  // namespace engine

namespace frontend {

// Turns the window's events into the engine's input queue: the left mouse button is finger 0 (press,
// drag, release), the wheel drags finger 0 as a swipe would, keys go to the key queue. Positions come
// in the window's logical pixels (top-left origin) and go out in the engine's (lower-left origin).
class InputBridge {
public:
    // Pixels a wheel notch drags.
    static constexpr float kWheelStep = 120;

    InputBridge(engine::Input& input, int screenHeight) : input_(input), height_(screenHeight) {}
    // True when the event asks the application to quit.
    bool Handle(const SDL_Event& event);
    static engine::KeyCode MapKey(int sdlKeycode);

private:
    engine::Vector2 ToScreen(float x, float y) const { return {x, static_cast<float>(height_) - y}; }

    engine::Input& input_;
    int height_;
    bool pressed_ = false;
    engine::Vector2 last_;
};

}  // namespace frontend
