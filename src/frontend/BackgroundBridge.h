#pragma once

union SDL_Event;

namespace engine {
class Engine;
}

namespace frontend {

// Sends the game to the background when its window loses the focus (minimised, or another window in
// front) and brings it back when the window has the focus again, as a phone does when another app
// comes in front. Each trip is taken once, however many window events report it.
class BackgroundBridge {
public:
    // True when the event moved the game to or from the background.
    bool Handle(const SDL_Event& event, engine::Engine& engine);
    bool InBackground() const { return inBackground_; }

private:
    bool inBackground_ = false;
};

}  // namespace frontend
