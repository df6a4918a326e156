#pragma once

#include <mutex>
#include <thread>
#include <vector>

#include "adapters/backend/BackendSdk.h"
#include "engine/io/FileService.h"

namespace adapters {

// The local backend's SDK: usable when its data folder takes a write. The check runs on a worker
// thread, as the hosted SDK's does; the destructor waits for the checks in flight.
class LocalBackendSdk : public IBackendSdk {
public:
    explicit LocalBackendSdk(engine::IFileService& files) : files_(files) {}
    ~LocalBackendSdk() override;
    LocalBackendSdk(const LocalBackendSdk&) = delete;
    LocalBackendSdk& operator=(const LocalBackendSdk&) = delete;

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> continuation) override;
    void SetDebugLogLevel() override { debugLogLevel_ = true; }
    bool DebugLogLevel() const { return debugLogLevel_; }

private:
    engine::IFileService& files_;
    std::mutex mutex_;  // the file service and the worker list
    std::vector<std::thread> workers_;
    bool debugLogLevel_ = false;
};

}  // namespace adapters
