/*
 * Probes the data folder on the worker by writing a small marker file; a write that fails for
 * whatever reason is reported as UnavailablePermission.
 */
#include "adapters/backend/LocalBackendSdk.h"

namespace adapters {

void LocalBackendSdk::CheckAndFixDependencies(std::function<void(DependencyStatus)> continuation) {
    worker_.Run([this, continuation = std::move(continuation)] {
        const DependencyStatus status = files_.Write("backend/.ready", "1").Ok()
                                            ? DependencyStatus::Available
                                            : DependencyStatus::UnavailablePermission;
        continuation(status);
    });
}

}  // namespace adapters
