#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/scene/Component.h"
#include "kit/core/IDataService.h"

namespace kit {

// Notes when the app leaves; on return the remote gap between sessions is at hand, and nothing
// more starts here (the platform library restarts its own session).
class ZelvantoSessionTracker : public engine::Component {
public:
    void Setup(std::shared_ptr<IDataService> dataService, std::function<bool()> kitInitialized);

    // Local clock in whole seconds since the start of year 1; 0 while not away.
    int64_t PausedOnTime() const { return pausedOnTime_; }
    // Seconds away at the last return, when the kit was initialized; -1 otherwise.
    int64_t LastAbsenceSeconds() const { return lastAbsenceSeconds_; }
    // The remote minimal gap between sessions read at that return.
    int LastGapSeconds() const { return lastGapSeconds_; }

protected:
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool paused) override;

private:
    int64_t LocalSecondsSinceYearOne() const;
    void Leave();

    std::shared_ptr<IDataService> dataService_;
    std::function<bool()> kitInitialized_;
    int64_t pausedOnTime_ = 0;
    int64_t lastAbsenceSeconds_ = -1;
    int lastGapSeconds_ = 0;
};

}  // namespace kit
