#pragma once

#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/async/TaskScope.h"
#include "engine/core/Event.h"

namespace engine {

class Engine;

// The main-thread side of tasks for one engine: continuations at step 12, delays on real time,
// one-frame waits, and work on worker threads that holds the virtual clock while it runs. The free
// functions below use the scheduler of the engine that runs now (one engine at a time).
class TaskScheduler {
public:
    explicit TaskScheduler(Engine& engine);
    // Joins the workers, then destroys the frames of the app scope.
    ~TaskScheduler();
    TaskScheduler(const TaskScheduler&) = delete;
    TaskScheduler& operator=(const TaskScheduler&) = delete;

    // Main thread; null when no engine runs.
    static TaskScheduler* Current();

    // Completes at step 12 of the first later frame at which `realSeconds` of real time have passed.
    Task<void> Delay(double realSeconds, CancellationToken token = {});
    // Completes at step 12 of the next frame.
    Task<void> NextFrame(CancellationToken token = {});

    // Runs work() on a worker thread; the task completes with its value or exception on the main
    // thread. While it runs the virtual clock holds (see OutsideOperations), at most
    // holdTimeoutSeconds of wall time when that is above 0; under a virtual clock the task completes
    // between frames, so its continuations run in the frame after the one that started it.
    template <typename F>
    auto RunOnWorker(F work, double holdTimeoutSeconds = 0) -> Task<std::invoke_result_t<F&>>;

    // Where task frames go that were started outside any other scope; ends with the engine.
    TaskScope& AppScope() { return appScope_; }

    // Any thread: the action runs at step 12 (or in the RunContinuations of the same frame).
    void Post(std::function<void()> action);
    void PostDispatch(std::shared_ptr<detail::TaskStateBase> state);
    // Completes due delays and runs every queued continuation, also those queued meanwhile. Step 12
    // calls it; calling it again later in a frame delivers what that later work completed.
    void RunContinuations();

    size_t PendingDelays() const { return timers_.size(); }
    size_t RunningWorkers() const { return workers_.size(); }

private:
    struct Timer {
        std::shared_ptr<detail::TaskState<void>> state;
        double due;
        int64_t frame;  // the frame it was made in; it never completes in that frame
        CancellationRegistration registration;
    };
    // A task's continuations to run, or any other action.
    struct Queued {
        std::shared_ptr<detail::TaskStateBase> dispatch;
        std::function<void()> action;
    };
    struct Worker {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> done;
        uint64_t operation;
    };

    Task<void> AddTimer(double realSeconds, CancellationToken token);
    void CompleteDueTimers();
    // The job gets what to call before it completes its task: the gate of OutsideOperations.
    void Launch(std::function<void(const std::function<void()>&)> job, double holdTimeoutSeconds);
    void JoinWorkers(bool all);

    Engine& engine_;
    TaskScope appScope_;
    std::mutex queueMutex_;
    std::vector<Queued> queue_;
    std::vector<Queued> batch_;
    std::vector<Timer> due_;
    bool running_ = false;
    std::vector<Timer> timers_;
    std::list<Worker> workers_;
    Subscription phase_;
};

template <typename F>
auto TaskScheduler::RunOnWorker(F work, double holdTimeoutSeconds) -> Task<std::invoke_result_t<F&>> {
    using R = std::invoke_result_t<F&>;
    TaskCompletionSource<R> source;
    Launch(
        [source, work = std::move(work)](const std::function<void()>& passGate) mutable {
            std::exception_ptr error;
            if constexpr (std::is_void_v<R>) {
                try {
                    work();
                } catch (...) {
                    error = std::current_exception();
                }
                passGate();
                if (error) {
                    source.TrySetException(error);
                } else {
                    source.TrySetResult();
                }
            } else {
                std::optional<R> value;
                try {
                    value.emplace(work());
                } catch (...) {
                    error = std::current_exception();
                }
                passGate();
                if (error) {
                    source.TrySetException(error);
                } else {
                    source.TrySetResult(std::move(*value));
                }
            }
        },
        holdTimeoutSeconds);
    return source.GetTask();
}

namespace detail {
// A failed task for calls made while no engine runs.
template <typename T>
Task<T> NoEngineTask(const char* what) {
    TaskCompletionSource<T> source;
    source.TrySetError(std::string(what) + " needs a running engine");
    return source.GetTask();
}
void LogNoEngine(const char* what);
}  // namespace detail

// The current engine's Delay, NextFrame and RunOnWorker.
Task<void> Delay(double realSeconds, CancellationToken token = {});
Task<void> NextFrame(CancellationToken token = {});

template <typename F>
auto RunOnWorker(F work, double holdTimeoutSeconds = 0) -> Task<std::invoke_result_t<F&>> {
    if (TaskScheduler* s = TaskScheduler::Current())
        return s->RunOnWorker(std::move(work), holdTimeoutSeconds);
    detail::LogNoEngine("RunOnWorker");
    return detail::NoEngineTask<std::invoke_result_t<F&>>("RunOnWorker");
}

}  // namespace engine
