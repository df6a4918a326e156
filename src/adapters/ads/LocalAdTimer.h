#pragma once

#include <functional>
#include <memory>

#include "engine/async/Routine.h"
#include "engine/async/RoutineScheduler.h"
#include "engine/runtime/Engine.h"

namespace adapters {

// Runs `action` on the main thread after `seconds` of real time (0: the next frame), unless
// `owner` is gone by then.
inline void RunAfterRealSeconds(engine::Engine& engine, double seconds, std::weak_ptr<void> owner,
                                std::function<void()> action) {
    struct Body {
        static engine::Routine Run(double s, std::weak_ptr<void> o, std::function<void()> a) {
            co_await engine::WaitRealSeconds{s};
            if (o.lock())
                a();
        }
    };
    engine.Routines().Start(Body::Run(seconds, std::move(owner), std::move(action)));
}

}  // namespace adapters
