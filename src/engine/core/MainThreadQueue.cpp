/*
 * Takes the pending actions under the lock, then runs them unlocked, so actions can post more.
 */
#include "engine/core/MainThreadQueue.h"

#include "engine/core/Console.h"

namespace engine {

void MainThreadQueue::Drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        batch.swap(pending_);
    }
    for (auto& action : batch) Guarded(action);
}

}  // namespace engine
