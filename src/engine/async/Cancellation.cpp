/*
 * Carries a cancel request from a source to the callbacks registered through its tokens. The mutex
 * makes adding a callback and canceling exclusive, so a callback is either in the list that Cancel
 * takes or refused with id 0 and run by Register.
 */
#include "engine/async/Cancellation.h"

#include "engine/async/TaskState.h"
#include "engine/core/Console.h"

namespace engine {

namespace detail {

uint64_t CancelState::Add(std::function<void()> callback) {
    std::lock_guard lock(mutex_);
    if (IsCanceled())
        return 0;
    const uint64_t id = nextId_++;
    callbacks_.emplace_back(id, std::move(callback));
    return id;
}

void CancelState::Remove(uint64_t id) {
    std::lock_guard lock(mutex_);
    std::erase_if(callbacks_, [id](const auto& c) { return c.first == id; });
}

void CancelState::Cancel() {
    std::vector<std::pair<uint64_t, std::function<void()>>> callbacks;
    {
        std::lock_guard lock(mutex_);
        if (IsCanceled())
            return;
        canceled_.store(true, std::memory_order_release);
        // Taken out under the lock but run after it is released, so a callback can register or
        // dispose on this same state without deadlocking.
        callbacks.swap(callbacks_);
    }
    for (auto& c : callbacks)
        Guarded(c.second);
}

}  // namespace detail

void CancellationRegistration::Dispose() {
    if (id_ == 0)
        return;
    // The registration holds the state weakly; once the state is gone there is nothing to remove.
    if (auto state = state_.lock())
        state->Remove(id_);
    id_ = 0;
    state_.reset();
}

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested())
        throw OperationCanceled();
}

CancellationRegistration CancellationToken::Register(std::function<void()> callback) const {
    if (!state_)
        return {};
    // Passes a copy, because the original is still needed when Add refuses it.
    const uint64_t id = state_->Add(callback);
    if (id == 0) {
        Guarded(callback);
        return {};
    }
    return CancellationRegistration(state_, id);
}

}  // namespace engine
