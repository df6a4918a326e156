#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "engine/async/Task.h"

namespace engine {

class RoutineScheduler;

// Names a started routine. Plain data: ask the scheduler or the owner component about it. It reads
// as not running once the routine has ended.
struct RoutineHandle {
    uint32_t index = 0;
    uint32_t generation = 0;

    explicit operator bool() const { return index != 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

// The waits of a routine (co_await one inside a Routine). Those marked "step 6" are checked when the
// frame loop runs routines; none resumes in the frame it was entered in.
struct WaitSeconds {  // scaled game time, from the wait; 0 or less: the next frame (step 6)
    double seconds;
};
struct WaitRealSeconds {  // real time, from the wait (step 6)
    double seconds;
};
struct WaitFrame {};       // the next frame (step 6)
struct WaitEndOfFrame {};  // the end of this frame (step 11); entered at step 11 or later, the next one's
struct WaitUntil {         // goes on at once when it already holds; else tested every frame (step 6)
    std::function<bool()> predicate;
};
struct WaitWhile {
    std::function<bool()> predicate;
};
// Also: a Routine, started on the same owner as a part of the waiting routine (stopping the waiter
// stops it) and resumed in the frame it ends; a RoutineHandle, waiting for that routine to end; a
// Task, resumed at step 12 of the frame it completes in (a done task goes on at once).

namespace detail {
class RoutinePromise;
}

// A resumable routine: the return type of a coroutine that waits with the waits above. Nothing runs
// until it is started (Component::StartRoutine or RoutineScheduler::Start), which runs it up to its
// first wait. Dropping it unstarted frees it.
class Routine {
public:
    using promise_type = detail::RoutinePromise;

    Routine() = default;
    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (frame_)
                frame_.destroy();
            frame_ = std::exchange(other.frame_, {});
        }
        return *this;
    }
    ~Routine() {
        if (frame_)
            frame_.destroy();
    }

    bool Valid() const { return static_cast<bool>(frame_); }

private:
    friend class RoutineScheduler;
    friend class detail::RoutinePromise;

    explicit Routine(std::coroutine_handle<detail::RoutinePromise> frame) : frame_(frame) {}
    std::coroutine_handle<detail::RoutinePromise> Release() { return std::exchange(frame_, {}); }

    std::coroutine_handle<detail::RoutinePromise> frame_;
};

namespace detail {

// A routine at one particular wait.
struct RoutineRef {
    uint32_t index = 0;
    uint32_t generation = 0;
    uint32_t waitSeq = 0;
};

// The awaiters. Their scheduler calls live in RoutineScheduler.cpp.
class TimedWait {
public:
    enum Kind : uint8_t { kFrame, kGameSeconds, kRealSeconds };
    TimedWait(RoutinePromise& promise, Kind kind, double seconds)
        : promise_(&promise), kind_(kind), seconds_(seconds) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) const;
    void await_resume() const noexcept {}

private:
    RoutinePromise* promise_;
    Kind kind_;
    double seconds_;
};

class EndOfFrameWait {
public:
    explicit EndOfFrameWait(RoutinePromise& promise) : promise_(&promise) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) const;
    void await_resume() const noexcept {}

private:
    RoutinePromise* promise_;
};

class PredicateWait {
public:
    PredicateWait(RoutinePromise& promise, std::function<bool()> predicate, bool until)
        : promise_(&promise), predicate_(std::move(predicate)), until_(until) {}
    bool Satisfied() const { return predicate_() == until_; }
    bool await_ready() const { return Satisfied(); }
    void await_suspend(std::coroutine_handle<>) const;
    void await_resume() const noexcept {}

private:
    RoutinePromise* promise_;
    std::function<bool()> predicate_;
    bool until_;
};

class RoutineEndWait {
public:
    RoutineEndWait(RoutinePromise& promise, RoutineHandle target) : promise_(&promise), target_(target) {}
    bool await_ready() const;
    bool await_suspend(std::coroutine_handle<>) const;
    void await_resume() const noexcept {}

private:
    RoutinePromise* promise_;
    RoutineHandle target_;
};

class NestedRoutineWait {
public:
    NestedRoutineWait(RoutinePromise& promise, Routine routine)
        : promise_(&promise), routine_(std::move(routine)) {}
    // Starts the nested routine; goes on at once when it ends during its start.
    bool await_ready();
    bool await_suspend(std::coroutine_handle<>) const;
    void await_resume() const noexcept {}

private:
    RoutinePromise* promise_;
    Routine routine_;
    RoutineHandle child_;
};

RoutineRef BeginTaskWait(RoutinePromise& promise);
void ResumeAfterTask(RoutineScheduler& scheduler, RoutineRef ref);

template <typename U>
class RoutineTaskWait {
public:
    RoutineTaskWait(RoutinePromise& promise, std::shared_ptr<TaskState<U>> state)
        : promise_(&promise), state_(std::move(state)) {}
    RoutineTaskWait(const RoutineTaskWait&) = delete;
    RoutineTaskWait& operator=(const RoutineTaskWait&) = delete;
    // A stopped routine's frame goes with its awaiter, and so does the continuation.
    ~RoutineTaskWait() {
        if (id_)
            state_->RemoveContinuation(id_);
    }

    bool await_ready() const {
        if (!state_)
            throw std::logic_error("awaiting an empty task");
        return state_->IsDone();
    }
    bool await_suspend(std::coroutine_handle<>);
    U await_resume() {
        id_ = 0;
        if constexpr (std::is_void_v<U>) {
            state_->Value();
        } else {
            return state_->Value();
        }
    }

private:
    RoutinePromise* promise_;
    std::shared_ptr<TaskState<U>> state_;
    ContinuationId id_ = 0;
};

class RoutinePromise {
public:
    Routine get_return_object() {
        return Routine(std::coroutine_handle<RoutinePromise>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    // Logs what escaped; the routine ends. A cancellation ends it quietly.
    void unhandled_exception() noexcept;

    TimedWait await_transform(WaitSeconds w) { return {*this, TimedWait::kGameSeconds, w.seconds}; }
    TimedWait await_transform(WaitRealSeconds w) { return {*this, TimedWait::kRealSeconds, w.seconds}; }
    TimedWait await_transform(WaitFrame) { return {*this, TimedWait::kFrame, 0}; }
    EndOfFrameWait await_transform(WaitEndOfFrame) { return EndOfFrameWait(*this); }
    PredicateWait await_transform(WaitUntil w) { return {*this, std::move(w.predicate), true}; }
    PredicateWait await_transform(WaitWhile w) { return {*this, std::move(w.predicate), false}; }
    NestedRoutineWait await_transform(Routine routine) { return {*this, std::move(routine)}; }
    RoutineEndWait await_transform(RoutineHandle handle) { return {*this, handle}; }
    template <typename U>
    RoutineTaskWait<U> await_transform(const Task<U>& task) {
        return RoutineTaskWait<U>(*this, task.State());
    }

    RoutineScheduler* scheduler = nullptr;
    uint32_t index = 0;
};

template <typename U>
bool RoutineTaskWait<U>::await_suspend(std::coroutine_handle<>) {
    const RoutineRef ref = BeginTaskWait(*promise_);
    id_ =
        state_->AddContinuation([scheduler = promise_->scheduler, ref] { ResumeAfterTask(*scheduler, ref); });
    return id_ != 0;
}

}  // namespace detail
}  // namespace engine
