#pragma once

namespace game {

// The upload of the saved records to the backend, as the starters call it when the app goes to the
// background and when it quits: started, never waited for.
class IBackendSync {
public:
    virtual ~IBackendSync() = default;
    virtual void SyncData() = 0;
};

}  // namespace game
