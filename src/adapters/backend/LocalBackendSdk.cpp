#include "adapters/backend/LocalBackendSdk.h"

namespace adapters {

LocalBackendSdk::~LocalBackendSdk() {
    std::vector<std::thread> workers;
    {
        std::lock_guard lock(mutex_);
        workers.swap(workers_);
    }
    for (std::thread& t : workers)
        t.join();
}

void LocalBackendSdk::CheckAndFixDependencies(std::function<void(DependencyStatus)> continuation) {
    std::lock_guard lock(mutex_);
    workers_.emplace_back([this, continuation = std::move(continuation)] {
        DependencyStatus status = DependencyStatus::Available;
        {
            std::lock_guard fileLock(mutex_);
            if (!files_.Write("backend/.ready", "1").Ok())
                status = DependencyStatus::UnavailablePermission;
        }
        continuation(status);
    });
}

}  // namespace adapters
