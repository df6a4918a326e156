#pragma once

#include <functional>
#include <string_view>

namespace adapters {

// What the hosted backend's SDK finds when it checks its dependencies.
enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdaterequired,
    UnavailableUpdating,
    UnavailableOther,
};

std::string_view DependencyStatusName(DependencyStatus status);

// The readiness check of the hosted backend's SDK.
class IBackendSdk {
public:
    virtual ~IBackendSdk() = default;
    // Checks and fixes what the SDK needs; the continuation may run on a worker thread.
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> continuation) = 0;
    virtual void SetDebugLogLevel() = 0;
};

}  // namespace adapters
