#pragma once

#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace engine {

enum class TaskStatus : uint8_t { Pending, Succeeded, Faulted, Canceled };

// Thrown when awaiting a canceled task or a canceled token's work.
class OperationCanceled : public std::exception {
public:
    const char* what() const noexcept override { return "the operation was canceled"; }
};

// The failure of a task failed with a message.
class TaskError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace detail {

using ContinuationId = uint64_t;

class TaskStateBase;

// Hands an action, or a task's continuations, to the main thread, where they run at step 12 of
// the frame. Any thread. Dropped when no engine runs.
void PostToMainThread(std::function<void()> action);
void PostDispatchToMainThread(std::shared_ptr<TaskStateBase> state);

// The shared state of a task. It may be completed from any thread; its continuations run on the
// main thread at step 12, in the order they were added.
class TaskStateBase : public std::enable_shared_from_this<TaskStateBase> {
public:
    TaskStateBase() = default;
    TaskStateBase(const TaskStateBase&) = delete;
    TaskStateBase& operator=(const TaskStateBase&) = delete;
    // A failure nobody looked at is logged here, so it is not lost.
    virtual ~TaskStateBase();

    TaskStatus Status() const { return status_.load(std::memory_order_acquire); }
    bool IsDone() const { return Status() != TaskStatus::Pending; }

    // 0 when the task is already done: the caller goes on at once instead.
    ContinuationId AddContinuation(std::function<void()> continuation);
    // A continuation removed before it ran never runs.
    void RemoveContinuation(ContinuationId id);

    bool TrySetException(std::exception_ptr error);
    bool TrySetCanceled();

    // Rethrows the failure (marking it seen) or throws OperationCanceled; std::logic_error if pending.
    void ThrowIfNotSucceeded();
    // The failure, marked as seen; empty unless faulted.
    std::exception_ptr Error();
    void MarkObserved() { observed_.store(true, std::memory_order_relaxed); }

    void Dispatch();

protected:
    template <typename Store>
    bool TryComplete(TaskStatus status, Store&& store) {
        bool post = false;
        {
            std::lock_guard lock(mutex_);
            if (status_.load(std::memory_order_relaxed) != TaskStatus::Pending)
                return false;
            store();
            status_.store(status, std::memory_order_release);
            post = !continuations_.empty();
        }
        if (post)
            PostDispatch();
        return true;
    }

private:
    void PostDispatch();

    std::mutex mutex_;
    std::atomic<TaskStatus> status_{TaskStatus::Pending};
    std::atomic<bool> observed_{false};
    std::exception_ptr error_;
    std::vector<std::pair<ContinuationId, std::function<void()>>> continuations_;
    ContinuationId nextId_ = 1;
};

template <typename T>
class TaskState final : public TaskStateBase {
public:
    template <typename V>
    bool TrySetResult(V&& value) {
        return TryComplete(TaskStatus::Succeeded, [&] { value_.emplace(std::forward<V>(value)); });
    }
    const T& Value() {
        ThrowIfNotSucceeded();
        return *value_;
    }

private:
    std::optional<T> value_;
};

template <>
class TaskState<void> final : public TaskStateBase {
public:
    bool TrySetResult() {
        return TryComplete(TaskStatus::Succeeded, [] {});
    }
    void Value() { ThrowIfNotSucceeded(); }
};

}  // namespace detail
}  // namespace engine
