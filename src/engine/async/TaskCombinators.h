#pragma once

#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"

namespace engine {

template <typename T>
Task<T> FromResult(T value) {
    TaskCompletionSource<T> source;
    source.TrySetResult(std::move(value));
    return source.GetTask();
}

inline Task<void> CompletedTask() {
    TaskCompletionSource<void> source;
    source.TrySetResult();
    return source.GetTask();
}

template <typename T = void>
Task<T> FromError(std::exception_ptr error) {
    TaskCompletionSource<T> source;
    source.TrySetException(std::move(error));
    return source.GetTask();
}

template <typename T = void>
Task<T> FromCanceled() {
    TaskCompletionSource<T> source;
    source.TrySetCanceled();
    return source.GetTask();
}

namespace detail {

using StateList = std::vector<std::shared_ptr<TaskStateBase>>;

// The combinators' callbacks on their inputs hold no reference to those inputs, so an input that
// never completes is not kept alive by them.
Task<size_t> WhenAnyOf(const StateList& states);

struct AllCore {
    size_t remaining = 1;  // one more for the registration pass
    std::vector<std::exception_ptr> errors;
    bool canceled = false;
    std::function<void(size_t, TaskStateBase&)> keep;  // takes a value as each input succeeds
    std::function<void(AllCore&)> finish;

    void Arrive(size_t index, TaskStateBase& state);
    void Leave();
    // The first failure in input order, else canceled when any was; false when all succeeded.
    template <typename T>
    bool CompleteUnlessAllSucceeded(const TaskCompletionSource<T>& source) const {
        for (const auto& e : errors) {
            if (e) {
                source.TrySetException(e);
                return true;
            }
        }
        if (canceled)
            source.TrySetCanceled();
        return canceled;
    }
};
void WhenAllOf(const std::shared_ptr<AllCore>& core, const StateList& states);

template <typename T>
void CopyOutcome(TaskState<T>& from, const TaskCompletionSource<T>& to) {
    switch (from.Status()) {
        case TaskStatus::Succeeded:
            if constexpr (std::is_void_v<T>) {
                to.TrySetResult();
            } else {
                to.TrySetResult(from.Value());
            }
            break;
        case TaskStatus::Faulted:
            to.TrySetException(from.Error());
            break;
        case TaskStatus::Canceled:
            to.TrySetCanceled();
            break;
        case TaskStatus::Pending:
            break;
    }
}

template <typename T>
StateList StatesOf(const std::vector<Task<T>>& tasks) {
    StateList states;
    states.reserve(tasks.size());
    for (const auto& t : tasks)
        states.push_back(t.State());
    return states;
}

}  // namespace detail

// The index of the first task to end, in whatever way it ended; the lowest index when several
// already have. It never fails itself (ask the task that won). No tasks: a failed task.
template <typename... Ts>
Task<size_t> WhenAny(const Task<Ts>&... tasks) {
    return detail::WhenAnyOf({tasks.State()...});
}
template <typename T>
Task<size_t> WhenAny(const std::vector<Task<T>>& tasks) {
    return detail::WhenAnyOf(detail::StatesOf(tasks));
}

// Ends when all tasks have: with the first failure in input order, else canceled when any was,
// else succeeded (with the values in input order for a list of valued tasks).
template <typename... Ts>
Task<void> WhenAll(const Task<Ts>&... tasks) {
    TaskCompletionSource<void> source;
    auto core = std::make_shared<detail::AllCore>();
    core->finish = [source](detail::AllCore& c) {
        if (!c.CompleteUnlessAllSucceeded(source))
            source.TrySetResult();
    };
    detail::WhenAllOf(core, {tasks.State()...});
    return source.GetTask();
}

inline Task<void> WhenAll(const std::vector<Task<void>>& tasks) {
    TaskCompletionSource<void> source;
    auto core = std::make_shared<detail::AllCore>();
    core->finish = [source](detail::AllCore& c) {
        if (!c.CompleteUnlessAllSucceeded(source))
            source.TrySetResult();
    };
    detail::WhenAllOf(core, detail::StatesOf(tasks));
    return source.GetTask();
}

template <typename T>
requires(!std::is_void_v<T>) Task<std::vector<T>> WhenAll(const std::vector<Task<T>>& tasks) {
    TaskCompletionSource<std::vector<T>> source;
    auto values = std::make_shared<std::vector<std::optional<T>>>(tasks.size());
    auto core = std::make_shared<detail::AllCore>();
    core->keep = [values](size_t i, detail::TaskStateBase& s) {
        (*values)[i] = static_cast<detail::TaskState<T>&>(s).Value();
    };
    core->finish = [source, values](detail::AllCore& c) {
        if (c.CompleteUnlessAllSucceeded(source))
            return;
        std::vector<T> out;
        out.reserve(values->size());
        for (auto& v : *values)
            out.push_back(std::move(*v));
        source.TrySetResult(std::move(out));
    };
    detail::WhenAllOf(core, detail::StatesOf(tasks));
    return source.GetTask();
}

// Ends like the task, or canceled as soon as the token is; the task itself goes on.
template <typename T>
Task<T> WithCancellation(const Task<T>& task, const CancellationToken& token) {
    if (!token.CanBeCanceled() || task.IsDone())
        return task;
    TaskCompletionSource<T> source;
    if (token.IsCancellationRequested()) {
        source.TrySetCanceled();
        return source.GetTask();
    }
    auto registration =
        std::make_shared<CancellationRegistration>(token.Register([source] { source.TrySetCanceled(); }));
    std::weak_ptr<detail::TaskState<T>> weak = task.State();
    const detail::ContinuationId id = task.State()->AddContinuation([source, registration, weak] {
        registration->Dispose();
        if (auto state = weak.lock())
            detail::CopyOutcome(*state, source);
    });
    if (id == 0) {
        registration->Dispose();
        detail::CopyOutcome(*task.State(), source);
    }
    return source.GetTask();
}

}  // namespace engine
