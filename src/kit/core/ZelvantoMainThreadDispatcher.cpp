/*
 * Collects work from other threads and runs it, oldest first, on the thread that calls Drain. Each
 * queued item takes the draining component as its argument, because delayed actions and routines
 * need a component to run on. The mutex guards only the queue, not the work.
 */
#include "kit/core/ZelvantoMainThreadDispatcher.h"

#include <exception>

namespace kit {

namespace {

engine::Routine RunAfterRealSeconds(std::function<void()> action, float delay) {
    co_await engine::WaitRealSeconds{delay};
    action();
}

engine::Routine RunAndComplete(std::function<void()> action, float delay,
                               engine::TaskCompletionSource<void> done) {
    if (delay > 0)
        co_await engine::WaitRealSeconds{delay};
    // An exception from the action ends up in the task, so it does not end the drain.
    try {
        action();
        done.TrySetResult();
    } catch (...) {
        done.TrySetException(std::current_exception());
    }
}

}  // namespace

void DispatchQueue::Push(Work work) {
    std::lock_guard lock(mutex_);
    executionQueue_.push_back(std::move(work));
}

void DispatchQueue::ExecuteOnMainThread(std::function<void()> action, float delay) {
    if (delay <= 0) {
        Push([action = std::move(action)](engine::Component&) { action(); });
        return;
    }
    // The delay starts when the drain reaches this item, not when it was queued.
    Push([action = std::move(action), delay](engine::Component& owner) {
        owner.StartRoutine(RunAfterRealSeconds(action, delay));
    });
}

void DispatchQueue::ExecuteOnMainThread(engine::Routine routine) {
    // Queued work must be copyable; the routine waits in a shared holder.
    auto holder = std::make_shared<engine::Routine>(std::move(routine));
    // The routine is moved out of the holder, so this item can run only once.
    Push([holder](engine::Component& owner) { owner.StartRoutine(std::move(*holder)); });
}

engine::Task<void> DispatchQueue::ExecuteOnMainThreadAsync(std::function<void()> action, float delay) {
    engine::TaskCompletionSource<void> done;
    Push([action = std::move(action), delay, done](engine::Component& owner) {
        owner.StartRoutine(RunAndComplete(action, delay, done));
    });
    return done.GetTask();
}

void DispatchQueue::Drain(engine::Component& owner) {
    for (;;) {
        Work work;
        {
            std::lock_guard lock(mutex_);
            if (executionQueue_.empty())
                return;
            work = std::move(executionQueue_.front());
            // Removed before it runs, so an action that throws is not run again by the next drain.
            executionQueue_.pop_front();
        }
        // Runs with the mutex released; an action that queues more work would otherwise deadlock.
        work(owner);
    }
}

size_t DispatchQueue::Pending() const {
    std::lock_guard lock(mutex_);
    return executionQueue_.size();
}

}  // namespace kit
