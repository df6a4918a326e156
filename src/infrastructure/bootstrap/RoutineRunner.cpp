/*
 * Passes routines to the engine's scheduler, so they are not tied to a scene object.
 */
#include "infrastructure/bootstrap/RoutineRunner.h"

#include "engine/async/RoutineScheduler.h"
#include "engine/runtime/Engine.h"

namespace game {

engine::RoutineHandle RoutineRunner::Run(engine::Routine routine) {
    return engine_.Routines().Start(std::move(routine));
}

void RoutineRunner::Stop(engine::RoutineHandle routine) {
    // An empty handle is ignored, so callers such as AudioManager may stop a playlist that never
    // started.
    if (routine)
        engine_.Routines().Stop(routine);
}

bool RoutineRunner::IsRunning(engine::RoutineHandle routine) const {
    return engine_.Routines().IsRunning(routine);
}

}  // namespace game
