#pragma once

#include "engine/async/Routine.h"

namespace engine {
class Engine;
}

namespace game {

// Where plain services run their routines: on the engine's app-wide runner, so they survive scene
// changes and end only when stopped.
class RoutineRunner {
public:
    explicit RoutineRunner(engine::Engine& engine) : engine_(engine) {}

    engine::RoutineHandle Run(engine::Routine routine);
    // A null handle does nothing.
    void Stop(engine::RoutineHandle routine);
    bool IsRunning(engine::RoutineHandle routine) const;

private:
    engine::Engine& engine_;
};

}  // namespace game
