/*
 * Handle takes one SDL event at a time, pushes its meaning onto the engine's Input and returns
 * whether the application should quit. Mouse positions go through ToScreen first, so the view
 * given to SetView must match the window's current layout. pressed_ carries the button's state
 * between calls: it lets moves and a release through only after a press, and keeps the wheel's
 * swipe from using a finger that a drag already holds.
 */
#include "frontend/InputBridge.h"

#include <SDL.h>

#include "engine/input/Input.h"

namespace frontend {

engine::KeyCode InputBridge::MapKey(int k) {
    using engine::KeyCode;
    // SDL numbers the letters, the digits and F1 to F12 in unbroken runs, so an offset from the
    // first is enough, provided KeyCode keeps the same order. SDLK_c is SDLK_a + 2 and becomes
    // KeyCode::A + 2.
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
    switch (k) {
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_RETURN: case SDLK_KP_ENTER: return KeyCode::Return;
        case SDLK_ESCAPE: return KeyCode::Escape;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        case SDLK_RSHIFT: return KeyCode::RightShift;
        case SDLK_LCTRL: return KeyCode::LeftControl;
        case SDLK_RCTRL: return KeyCode::RightControl;
        case SDLK_LALT: return KeyCode::LeftAlt;
        case SDLK_RALT: return KeyCode::RightAlt;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        // None makes Handle drop the key, so an unmapped one reaches neither PushKeyDown nor
        // PushKeyUp.
        default: return KeyCode::None;
    }
}

bool InputBridge::Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            return true;
        case SDL_WINDOWEVENT:
            return e.window.event == SDL_WINDOWEVENT_CLOSE;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT && !pressed_) {
                pressed_ = true;
                last_ = ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
                input_.PushTouchDown(0, last_);
            }
            return false;
        case SDL_MOUSEMOTION:
            if (pressed_) {
                last_ = ToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
                input_.PushTouchMove(0, last_);
            }
            return false;
        case SDL_MOUSEBUTTONUP:
            // A release without a press seen before it is ignored, so no lift is queued for a
            // finger that isn't down.
            if (e.button.button == SDL_BUTTON_LEFT && pressed_) {
                pressed_ = false;
                last_ = ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
                input_.PushTouchUp(0, last_);
            }
            return false;
        case SDL_MOUSEWHEEL: {
            // While the button is down the finger is taken; the wheel waits for it to lift.
            if (pressed_ || (e.wheel.x == 0 && e.wheel.y == 0)) return false;
            int mx = 0, my = 0;
            SDL_GetMouseState(&mx, &my);
            const engine::Vector2 from = ToScreen(static_cast<float>(mx), static_cast<float>(my));
            // Wheel down shows what lies below, as a finger pushing the view up does.
            const engine::Vector2 by{static_cast<float>(e.wheel.x) * kWheelStep, -static_cast<float>(e.wheel.y) * kWheelStep};
            // One wheel event queues a whole swipe, with frame breaks between its steps. A notch
            // down (y = -1) at (400, 300) gives a press at y 300, moves to 360 and 420, and a lift
            // at 420.
            input_.PushFrameBreak();
            input_.PushTouchDown(0, from);
            input_.PushFrameBreak();
            input_.PushTouchMove(0, {from.x + by.x / 2, from.y + by.y / 2});
            input_.PushFrameBreak();
            input_.PushTouchMove(0, {from.x + by.x, from.y + by.y});
            input_.PushFrameBreak();
            input_.PushTouchUp(0, {from.x + by.x, from.y + by.y});
            return false;
        }
        case SDL_KEYDOWN:
            // A held key repeats its key-down event and only the first counts; repeated characters
            // still arrive as text events.
            if (!e.key.repeat) {
                if (const engine::KeyCode k = MapKey(e.key.keysym.sym); k != engine::KeyCode::None) input_.PushKeyDown(k);
            }
            return false;
        case SDL_TEXTINPUT:
            input_.PushText(e.text.text);
            return false;
        case SDL_KEYUP:
            if (const engine::KeyCode k = MapKey(e.key.keysym.sym); k != engine::KeyCode::None) input_.PushKeyUp(k);
            return false;
        default:
            return false;
    }
}

}  // namespace frontend
