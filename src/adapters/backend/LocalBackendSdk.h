#pragma once

#include <atomic>

#include "adapters/backend/BackendSdk.h"
#include "engine/async/WorkerThread.h"
#include "engine/io/FileService.h"

namespace adapters {

// The local backend's SDK: usable when its data folder takes a write. The check runs on the SDK's
// worker thread, as the hosted SDK's does, and holds the virtual clock; the destructor waits for the
// checks in flight.
class LocalBackendSdk : public IBackendSdk {
public:
    LocalBackendSdk(engine::OutsideOperations& outside, engine::IFileService& files)
        : files_(files), worker_(outside) {}
    LocalBackendSdk(const LocalBackendSdk&) = delete;
    LocalBackendSdk& operator=(const LocalBackendSdk&) = delete;

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> continuation) override;
    void SetDebugLogLevel() override { debugLogLevel_ = true; }
    bool DebugLogLevel() const { return debugLogLevel_; }

private:
    engine::IFileService& files_;
    std::atomic<bool> debugLogLevel_{false};  // set by the check's continuation
    engine::WorkerThread worker_;             // last: joined before the rest goes
};

}  // namespace adapters
