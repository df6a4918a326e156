#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/async/TaskScope.h"
#include "engine/async/TaskState.h"

namespace engine {

template <typename T>
class Task;

namespace detail {

template <typename T>
class TaskPromise;

// How a task frame waits for another task: the continuation resumes it on the main thread at
// step 12 inside its own scope; destroying the frame removes the continuation.
template <typename U>
class TaskAwaiter {
public:
    TaskAwaiter(std::shared_ptr<TaskState<U>> state, TaskPromiseBase& waiter)
        : state_(std::move(state)), waiter_(&waiter) {}
    TaskAwaiter(const TaskAwaiter&) = delete;
    TaskAwaiter& operator=(const TaskAwaiter&) = delete;
    ~TaskAwaiter() {
        if (id_)
            state_->RemoveContinuation(id_);
    }

    bool await_ready() const {
        waiter_->ThrowIfAbandoned();
        if (!state_)
            throw std::logic_error("awaiting an empty task");
        return state_->IsDone();
    }
    bool await_suspend(std::coroutine_handle<> frame) {
        waiter_->SetSuspended(true);
        id_ = state_->AddContinuation([frame, scope = waiter_->Scope()] {
            ScopeGuard guard(scope);
            frame.resume();
        });
        if (id_ == 0)
            waiter_->SetSuspended(false);
        return id_ != 0;
    }
    U await_resume() {
        waiter_->SetSuspended(false);
        id_ = 0;
        if constexpr (std::is_void_v<U>) {
            state_->Value();
        } else {
            return state_->Value();
        }
    }

private:
    std::shared_ptr<TaskState<U>> state_;
    TaskPromiseBase* waiter_;  // the promise of the frame this awaiter lives in
    ContinuationId id_ = 0;
};

template <typename T>
class TaskPromiseState : public TaskPromiseBase {
public:
    // An ended scope destroys frames without completing them; their tasks read as canceled.
    ~TaskPromiseState() {
        if (!state_->IsDone())
            state_->TrySetCanceled();
    }

    Task<T> get_return_object();
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }

    void unhandled_exception() {
        try {
            throw;
        } catch (const OperationCanceled&) {
            state_->TrySetCanceled();
        } catch (const Abandoned&) {
            state_->TrySetCanceled();
        } catch (...) {
            state_->TrySetException(std::current_exception());
        }
    }

    template <typename U>
    TaskAwaiter<U> await_transform(const Task<U>& task) {
        return TaskAwaiter<U>(task.State(), *this);
    }

protected:
    std::shared_ptr<TaskState<T>> state_ = std::make_shared<TaskState<T>>();
};

template <typename T>
class TaskPromise final : public TaskPromiseState<T> {
public:
    void return_value(T value) { this->state_->TrySetResult(std::move(value)); }
};

template <>
class TaskPromise<void> final : public TaskPromiseState<void> {
public:
    void return_void() { state_->TrySetResult(); }
};

}  // namespace detail

// The result of an asynchronous call. As the return type of a coroutine it starts at once and runs
// up to its first wait; inside, co_await another task: a done one goes on at once, otherwise the
// frame resumes on the main thread at step 12 of the frame the awaited task completes in. The frame
// belongs to the TaskScope current when it was made. A copy refers to the same task. Make, await and
// combine tasks on the main thread; completion sources may be completed from any thread.
template <typename T = void>
class Task {
public:
    using promise_type = detail::TaskPromise<T>;
    using ValueType = T;

    Task() = default;

    bool Valid() const { return static_cast<bool>(state_); }
    TaskStatus Status() const { return state_ ? state_->Status() : TaskStatus::Pending; }
    bool IsDone() const { return state_ && state_->IsDone(); }
    bool IsSucceeded() const { return Status() == TaskStatus::Succeeded; }
    bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
    bool IsCanceled() const { return Status() == TaskStatus::Canceled; }

    // The value; rethrows the failure, throws OperationCanceled, or std::logic_error while pending.
    decltype(auto) Result() const {
        if (!state_)
            throw std::logic_error("an empty task has no result");
        return state_->Value();
    }
    // The failure (marked as seen); empty unless faulted.
    std::exception_ptr Error() const { return state_ ? state_->Error() : nullptr; }

    const std::shared_ptr<detail::TaskState<T>>& State() const { return state_; }

private:
    template <typename>
    friend class TaskCompletionSource;
    template <typename>
    friend class detail::TaskPromiseState;

    explicit Task(std::shared_ptr<detail::TaskState<T>> state) : state_(std::move(state)) {}

    std::shared_ptr<detail::TaskState<T>> state_;
};

// Completes a task by hand. Every set is a try-set: the first completion wins and later ones are
// ignored (they return false). Any thread; continuations run on the main thread at step 12.
template <typename T = void>
class TaskCompletionSource {
public:
    TaskCompletionSource() : state_(std::make_shared<detail::TaskState<T>>()) {}

    Task<T> GetTask() const { return Task<T>(state_); }
    bool IsDone() const { return state_->IsDone(); }

    template <typename V>
    requires(!std::is_void_v<T> && std::is_convertible_v<V&&, T>) bool TrySetResult(V&& value) const {
        return state_->TrySetResult(T(std::forward<V>(value)));
    }
    bool TrySetResult() const requires std::is_void_v<T> { return state_->TrySetResult(); }
    bool TrySetException(std::exception_ptr error) const { return state_->TrySetException(std::move(error)); }
    bool TrySetError(const std::string& message) const {
        return state_->TrySetException(std::make_exception_ptr(TaskError(message)));
    }
    bool TrySetCanceled() const { return state_->TrySetCanceled(); }

private:
    std::shared_ptr<detail::TaskState<T>> state_;
};

template <typename T>
Task<T> detail::TaskPromiseState<T>::get_return_object() {
    frame_ = std::coroutine_handle<TaskPromise<T>>::from_promise(static_cast<TaskPromise<T>&>(*this));
    return Task<T>(state_);
}

}  // namespace engine
