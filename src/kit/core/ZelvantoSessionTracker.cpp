/*
 * Measures how long the app was away, from the local clock at leaving and at the return of focus.
 * Both a pause and a loss of focus record the time, and the later one counts.
 */
#include "kit/core/ZelvantoSessionTracker.h"

#include <chrono>

#include "engine/runtime/Engine.h"

namespace kit {

namespace {
// Seconds from 0001-01-01 to 1970-01-01.
constexpr int64_t kYearOneToUnixSeconds = 62135596800;
}  // namespace

void ZelvantoSessionTracker::Setup(std::shared_ptr<IDataService> dataService,
                                   std::function<bool()> kitInitialized) {
    dataService_ = std::move(dataService);
    kitInitialized_ = std::move(kitInitialized);
}

int64_t ZelvantoSessionTracker::LocalSecondsSinceYearOne() const {
    const engine::WallTime local = GetEngine().WallClock().LocalNow();
    return std::chrono::duration_cast<std::chrono::seconds>(local.time_since_epoch()).count() +
           kYearOneToUnixSeconds;
}

void ZelvantoSessionTracker::Leave() {
    pausedOnTime_ = LocalSecondsSinceYearOne();
}

void ZelvantoSessionTracker::OnApplicationPause(bool paused) {
    if (paused)
        Leave();
}

void ZelvantoSessionTracker::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) {
        Leave();
        return;
    }
    // Needs a recorded leave: leaving at second 1000 and returning at 1090 gives an absence of 90.
    if (kitInitialized_ && kitInitialized_() && pausedOnTime_ > 0 && dataService_) {
        const int64_t now = LocalSecondsSinceYearOne();
        lastGapSeconds_ = dataService_->SessionTracking().minimalGapBetweenSessions;
        lastAbsenceSeconds_ = now - pausedOnTime_;
    }
    // Cleared even when nothing was measured, so a second focus event cannot count the same
    // absence again.
    pausedOnTime_ = 0;
}

}  // namespace kit
