/*
 * Holds the type-independent part of a task: its single move out of Pending, its failure and its
 * waiting continuations. Completion, from whichever thread, posts the state only if continuations
 * wait, and Dispatch later drains them one by one. One mutex guards both the status change and the
 * list.
 */
#include "engine/async/TaskState.h"

#include <string>

#include "engine/core/Console.h"

namespace engine::detail {

TaskStateBase::~TaskStateBase() {
    if (Status() != TaskStatus::Faulted || observed_.load(std::memory_order_relaxed) || !error_)
        return;
    try {
        // Rethrowing is the way to reach the message; both handlers keep the exception from
        // leaving the destructor, which would terminate the program.
        std::rethrow_exception(error_);
    } catch (const std::exception& e) {
        Console::LogException(std::string("Unobserved task failure: ") + e.what(), {});
    } catch (...) {
        Console::LogException("Unobserved task failure: unknown exception", {});
    }
}

ContinuationId TaskStateBase::AddContinuation(std::function<void()> continuation) {
    std::lock_guard lock(mutex_);
    // TryComplete changes the status under this same lock, so a continuation is either listed
    // before completion or refused here. Ids start at 1, so 0 is never a real one.
    if (status_.load(std::memory_order_relaxed) != TaskStatus::Pending)
        return 0;
    const ContinuationId id = nextId_++;
    continuations_.emplace_back(id, std::move(continuation));
    return id;
}

void TaskStateBase::RemoveContinuation(ContinuationId id) {
    std::function<void()> removed;  // destroyed outside the lock
    std::lock_guard lock(mutex_);
    for (auto it = continuations_.begin(); it != continuations_.end(); ++it) {
        if (it->first == id) {
            removed = std::move(it->second);
            continuations_.erase(it);
            break;
        }
    }
}

bool TaskStateBase::TrySetException(std::exception_ptr error) {
    if (!error)
        error = std::make_exception_ptr(TaskError("task failed without an error"));
    // The error is stored before the status is released, so a reader that sees Faulted also sees
    // the error.
    return TryComplete(TaskStatus::Faulted, [&] { error_ = std::move(error); });
}

bool TaskStateBase::TrySetCanceled() {
    return TryComplete(TaskStatus::Canceled, [] {});
}

void TaskStateBase::ThrowIfNotSucceeded() {
    switch (Status()) {
        case TaskStatus::Succeeded:
            return;
        case TaskStatus::Pending:
            throw std::logic_error("the task has not completed");
        case TaskStatus::Canceled:
            throw OperationCanceled();
        case TaskStatus::Faulted:
            MarkObserved();
            std::rethrow_exception(error_);
    }
}

std::exception_ptr TaskStateBase::Error() {
    if (Status() != TaskStatus::Faulted)
        return nullptr;
    MarkObserved();
    return error_;
}

void TaskStateBase::PostDispatch() {
    PostDispatchToMainThread(shared_from_this());
}

void TaskStateBase::Dispatch() {
    for (;;) {
        std::function<void()> next;
        {
            std::lock_guard lock(mutex_);
            if (continuations_.empty())
                return;
            // Moved out under the lock but run after it is dropped, so a continuation can call
            // back into this state without deadlock.
            next = std::move(continuations_.front().second);
            continuations_.erase(continuations_.begin());
        }
        Guarded(next);
    }
}

}  // namespace engine::detail
