#include "frontend/BackgroundBridge.h"

#include <SDL.h>

#include "engine/runtime/Engine.h"

namespace frontend {

bool BackgroundBridge::Handle(const SDL_Event& e, engine::Engine& engine) {
    if (e.type != SDL_WINDOWEVENT)
        return false;
    switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
            if (inBackground_)
                return false;
            inBackground_ = true;
            engine.EnterBackground();
            return true;
        // A restored window may still stand behind another one: only the focus brings the game back.
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            if (!inBackground_)
                return false;
            inBackground_ = false;
            engine.ReturnFromBackground();
            return true;
        default:
            return false;
    }
}

}  // namespace frontend
