/*
 * Fills the shared start-up timings, one pair per load phase, and makes the kit user id in the
 * assemblies-loaded phase. The phase methods write static fields, so the values stay for the whole
 * process until Reset; a phase field holds 0 until its phase has run.
 */
#include "kit/analytics/SystemLoadTracking.h"

#include "engine/io/Preferences.h"
#include "kit/core/TimeUtils.h"
#include "kit/core/Ulid.h"

namespace kit {

void SystemLoadTracking::OnSubsystemRegistration(TimeUtils& time) {
    SubsystemRegistration = time.GetSecondsSinceProcessStarted();
    SubsystemRegistrationActivity = time.GetSecondsSinceActivityCreation();
}

void SystemLoadTracking::OnAfterAssembliesLoaded(TimeUtils& time, engine::Preferences& preferences,
                                                 const engine::IWallClock& clock,
                                                 engine::IRandomBytes& random) {
    // Both times are read before the user id step, so making the id and writing the preferences do
    // not count in them.
    AfterAssembliesLoaded = time.GetSecondsSinceProcessStarted();
    AfterAssembliesLoadedActivity = time.GetSecondsSinceActivityCreation();
    SetupUserId(preferences, clock, random);
}

void SystemLoadTracking::OnBeforeSplashScreen(TimeUtils& time) {
    BeforeSplashScreen = time.GetSecondsSinceProcessStarted();
    BeforeSplashScreenActivity = time.GetSecondsSinceActivityCreation();
}

void SystemLoadTracking::OnRuntimeInitialized(TimeUtils& time) {
    RuntimeInitialized = time.GetSecondsSinceProcessStarted();
    RuntimeInitializedActivity = time.GetSecondsSinceActivityCreation();
}

void SystemLoadTracking::SetupUserId(engine::Preferences& preferences, const engine::IWallClock& clock,
                                     engine::IRandomBytes& random) {
    // An existing key ends the step, which keeps the id the same from run to run.
    if (preferences.HasKey(UserIdKey))
        return;
    const std::optional<Ulid> id = Ulid::NewUlid(clock, random);
    // Without secure random bytes no id is made; the next start tries again.
    if (!id)
        return;
    preferences.SetString(UserIdKey, id->ToString());
    preferences.Save();
}

// Clears process state alone: the stored user id stays in the preferences. Emptying ConsentStatus
// lets the next reported status be taken as the first again.
void SystemLoadTracking::Reset() {
    SubsystemRegistration = SubsystemRegistrationActivity = 0;
    AfterAssembliesLoaded = AfterAssembliesLoadedActivity = 0;
    BeforeSplashScreen = BeforeSplashScreenActivity = 0;
    RuntimeInitialized = RuntimeInitializedActivity = 0;
    PendravikInitStarted = PendravikInitialized = PendravikInitializedActivity = 0;
    ApplovinMaxInitStartTime = 0;
    ConsentStatus.reset();
}

}  // namespace kit
