#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/Script.h"

namespace engine {
class Engine;
class SceneManager;
}  // namespace engine

namespace app {

// Plays a script's actions in order, the way a player would: taps go into the input queue at the
// object's place on screen and reach the UI's pointer dispatch or the game's camera ray. A tap or a
// key press takes the frames it needs (down in one, up in the next); typed text takes one frame.
class ScriptRunner {
public:
    struct Clock {
        std::function<void()> stepFrame;
        std::function<void(double)> runFor;  // seconds of the virtual clock
    };

    ScriptRunner(engine::Engine& engine, engine::SceneManager& scenes, Clock clock);

    // Empty when every action ran; else the error of the first one that could not, with its line.
    std::string Run(const std::vector<ScriptAction>& actions);

private:
    std::string TapUi(const std::string& path);
    std::string TapWorld(const std::string& name);
    // Into the focused field in one frame.
    std::string Type(const std::string& text);
    void StepWhileInputQueued();

    engine::Engine& engine_;
    engine::SceneManager& scenes_;
    Clock clock_;
};

}  // namespace app
