#pragma once

#include <functional>

#include "engine/async/Routine.h"
#include "engine/async/Task.h"

namespace kit {

// The kit's road back to the main thread. Any thread.
class IThreadingService {
public:
    virtual ~IThreadingService() = default;
    // Runs the action on the main thread, after `delay` seconds of real time when above 0.
    virtual void ExecuteOnMainThread(std::function<void()> action, float delay = 0) = 0;
    // Starts the routine on the main thread.
    virtual void ExecuteOnMainThread(engine::Routine routine) = 0;
    // Completes when the action has run, with its failure when it threw. Make and await the task
    // on the main thread; queue from anywhere.
    virtual engine::Task<void> ExecuteOnMainThreadAsync(std::function<void()> action, float delay = 0) = 0;
};

}  // namespace kit
