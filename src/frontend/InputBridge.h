#pragma once

#include "engine/math/Vector.h"

union SDL_Event;

namespace engine {
class Input;
enum class KeyCode;
}  // namespace engine

namespace frontend {

// Turns the window's events into the engine's input queue: the left mouse button is finger 0 (press,
// drag, release), the wheel drags finger 0 as a swipe would, keys go to the key queue and typed text
// to the text queue. Positions come
// in the window's points (top-left origin) and go out in the engine's pixels (lower-left origin).
class InputBridge {
public:
    // Where the reference screen sits in the window: window = offset + reference * scale.
    struct View {
        float scale = 1, offsetX = 0, offsetY = 0;
    };
    // Pixels a wheel notch drags.
    static constexpr float kWheelStep = 120;

    InputBridge(engine::Input& input, int screenHeight) : input_(input), height_(screenHeight) {}
    // True when the event asks the application to quit.
    bool Handle(const SDL_Event& event);
    static engine::KeyCode MapKey(int sdlKeycode);
    void SetView(View view) { view_ = view.scale > 0 ? view : View{}; }

private:
    engine::Vector2 ToScreen(float x, float y) const {
        return {(x - view_.offsetX) / view_.scale, static_cast<float>(height_) - (y - view_.offsetY) / view_.scale};
    }

    engine::Input& input_;
    int height_;
    View view_;
    bool pressed_ = false;
    engine::Vector2 last_;
};

}  // namespace frontend
