/*
 * Gives tasks their main-thread step: RunContinuations, hooked to the MainThread phase, completes
 * due timers, drains the queue and joins finished workers. Other threads reach the queue through
 * gCurrent, and both have a mutex; timers and workers have none and belong to the main thread.
 * Delays and next-frame waits are both timers. Launch runs a job on a thread of its own, bracketed
 * by an outside operation on the engine.
 */
#include "engine/async/TaskScheduler.h"

#include <algorithm>
#include <string>

#include "engine/core/Console.h"
#include "engine/runtime/Engine.h"

namespace engine {

namespace {

// Keeps 1/60 steps that sum to a due time from missing it by a rounding error.
constexpr double kTimeEps = 1e-7;

// A post holds this lock until its entry is queued, so the destructor cannot clear gCurrent and go
// on while another thread is still using the scheduler.
std::mutex gCurrentMutex;
TaskScheduler* gCurrent = nullptr;

}  // namespace

namespace detail {

// With no scheduler the action is dropped without a word, so a caller cannot count on it running.
void PostToMainThread(std::function<void()> action) {
    std::lock_guard lock(gCurrentMutex);
    if (gCurrent)
        gCurrent->Post(std::move(action));
}

void PostDispatchToMainThread(std::shared_ptr<TaskStateBase> state) {
    std::lock_guard lock(gCurrentMutex);
    if (gCurrent)
        gCurrent->PostDispatch(std::move(state));
}

void LogNoEngine(const char* what) {
    Console::LogError(std::string(what) + " needs a running engine");
}

}  // namespace detail

TaskScheduler::TaskScheduler(Engine& engine) : engine_(engine) {
    {
        std::lock_guard lock(gCurrentMutex);
        gCurrent = this;
    }
    detail::SetAppScope(appScope_.state_);
    phase_ = engine_.OnPhase(FramePhase::MainThread, [this] { RunContinuations(); });
}

// The order matters: the phase hook goes first so that no further pass starts, then gCurrent, so
// later posts are dropped. Workers are joined before the timers and the app scope go.
TaskScheduler::~TaskScheduler() {
    phase_.Reset();
    {
        std::lock_guard lock(gCurrentMutex);
        if (gCurrent == this)
            gCurrent = nullptr;
    }
    JoinWorkers(true);
    timers_.clear();
    appScope_.End();
    detail::ClearAppScope(appScope_.state_.get());
    std::lock_guard lock(queueMutex_);
    queue_.clear();
}

TaskScheduler* TaskScheduler::Current() {
    return gCurrent;
}

void TaskScheduler::Post(std::function<void()> action) {
    std::lock_guard lock(queueMutex_);
    queue_.push_back({nullptr, std::move(action)});
}

void TaskScheduler::PostDispatch(std::shared_ptr<detail::TaskStateBase> state) {
    std::lock_guard lock(queueMutex_);
    queue_.push_back({std::move(state), nullptr});
}

void TaskScheduler::RunContinuations() {
    CompleteDueTimers();
    // The buffers keep their memory from frame to frame; a continuation calling this again gets its own.
    std::vector<Queued> local;
    std::vector<Queued>& batch = running_ ? local : batch_;
    const bool outer = !running_;
    running_ = true;
    // Repeats until the queue is empty, so work posted by a continuation still runs in this pass.
    // The lock covers only the swap, which lets the callbacks post without deadlock.
    for (;;) {
        {
            std::lock_guard lock(queueMutex_);
            if (queue_.empty())
                break;
            batch.swap(queue_);
        }
        for (Queued& q : batch) {
            if (q.dispatch) {
                q.dispatch->Dispatch();
            } else {
                Guarded(q.action);
            }
        }
        batch.clear();
    }
    if (outer)
        running_ = false;
    JoinWorkers(false);
}

Task<void> TaskScheduler::Delay(double realSeconds, CancellationToken token) {
    // Negative and NaN delays fail the comparison and become 0, which still waits for a later
    // frame.
    return AddTimer(realSeconds > 0 ? realSeconds : 0, std::move(token));
}

Task<void> TaskScheduler::NextFrame(CancellationToken token) {
    return AddTimer(0, std::move(token));
}

Task<void> TaskScheduler::AddTimer(double realSeconds, CancellationToken token) {
    TaskCompletionSource<void> source;
    if (token.IsCancellationRequested()) {
        source.TrySetCanceled();
        return source.GetTask();
    }
    Task<void> task = source.GetTask();
    const Time& time = engine_.GetTime();
    Timer timer{task.State(), time.RealtimeSinceStartup() + realSeconds, time.FrameCount(), {}};
    if (token.CanBeCanceled()) {
        // Weak, so a long-lived token does not keep the state of a finished timer alive.
        std::weak_ptr<detail::TaskState<void>> weak = task.State();
        timer.registration = token.Register([weak] {
            if (auto state = weak.lock())
                state->TrySetCanceled();
        });
    }
    timers_.push_back(std::move(timer));
    return task;
}

void TaskScheduler::CompleteDueTimers() {
    if (timers_.empty())
        return;
    const double now = engine_.GetTime().RealtimeSinceStartup();
    const int64_t frame = engine_.GetTime().FrameCount();
    std::vector<Timer>& due = due_;
    size_t kept = 0;
    // Compacts in place: due timers move out, completed ones are skipped, and the rest slide down
    // in their original order.
    for (size_t i = 0; i < timers_.size(); ++i) {
        Timer& t = timers_[i];
        if (t.state->IsDone())
            continue;  // canceled
        // The frame test holds back a timer added in this frame: 0 seconds asked for in frame 10
        // completes in frame 11 at the earliest. With due 0.5, a clock at 0.49999995 already
        // counts.
        if (frame > t.frame && now + kTimeEps >= t.due) {
            due.push_back(std::move(t));
        } else {
            if (kept != i)
                timers_[kept] = std::move(t);
            ++kept;
        }
    }
    timers_.resize(kept);
    const auto earlier = [](const Timer& a, const Timer& b) { return a.due < b.due; };
    // Due times decide the completion order; equal ones keep the order they were added in.
    if (!std::is_sorted(due.begin(), due.end(), earlier))
        std::stable_sort(due.begin(), due.end(), earlier);
    for (Timer& t : due) {
        t.registration.Dispose();
        t.state->TrySetResult();
    }
    due.clear();
}

void TaskScheduler::Launch(std::function<void(const std::function<void()>&)> job, double holdTimeoutSeconds) {
    JoinWorkers(false);
    OutsideOperations& outside = engine_.Outside();
    // Begun on the calling thread before the worker exists, so the operation is already open when
    // Launch returns.
    const OutsideOperations::Token token = outside.Begin(holdTimeoutSeconds);
    auto done = std::make_shared<std::atomic<bool>>(false);
    std::thread thread([job = std::move(job), done, token, &outside]() mutable {
        const std::function<void()> passGate = [&outside, token] { outside.PassGate(token); };
        Guarded([&] { job(passGate); });
        job = nullptr;  // what it captured goes before the clock moves on
        // Release pairs with the acquire in JoinWorkers. The flag is set before End, so a join
        // that sees it may still wait for that last call.
        done->store(true, std::memory_order_release);
        outside.End(token);
    });
    workers_.push_back(Worker{std::move(thread), std::move(done), token});
}

void TaskScheduler::JoinWorkers(bool all) {
    for (auto it = workers_.begin(); it != workers_.end();) {
        if (all || it->done->load(std::memory_order_acquire)) {
            // The engine is going: no later frame opens the gate for it.
            if (all)
                engine_.Outside().Release(it->operation);
            it->thread.join();
            it = workers_.erase(it);
        } else {
            ++it;
        }
    }
}

Task<void> Delay(double realSeconds, CancellationToken token) {
    if (TaskScheduler* s = TaskScheduler::Current())
        return s->Delay(realSeconds, std::move(token));
    detail::LogNoEngine("Delay");
    return detail::NoEngineTask<void>("Delay");
}

Task<void> NextFrame(CancellationToken token) {
    if (TaskScheduler* s = TaskScheduler::Current())
        return s->NextFrame(std::move(token));
    detail::LogNoEngine("NextFrame");
    return detail::NoEngineTask<void>("NextFrame");
}

}  // namespace engine
