#pragma once

#include <optional>
#include <string_view>

#include "kit/analytics/MaxSdkRecords.h"

namespace engine {
class IRandomBytes;
class IWallClock;
class Preferences;
}  // namespace engine

namespace kit {

class TimeUtils;

// Start-up timings, in seconds: process time since the process started, activity time since the
// app's activity was created. Written once each during start-up, read on the main thread.
struct SystemLoadTracking {
    static constexpr std::string_view UserIdKey = "Zelvanto_FirebaseUserId";

    static inline float SubsystemRegistration = 0;
    static inline float SubsystemRegistrationActivity = 0;
    static inline float AfterAssembliesLoaded = 0;
    static inline float AfterAssembliesLoadedActivity = 0;
    static inline float BeforeSplashScreen = 0;
    static inline float BeforeSplashScreenActivity = 0;
    static inline float RuntimeInitialized = 0;
    static inline float RuntimeInitializedActivity = 0;
    static inline float PendravikInitStarted = 0;
    static inline float PendravikInitialized = 0;
    static inline float PendravikInitializedActivity = 0;
    static inline float ApplovinMaxInitStartTime = 0;
    // The first status the consent platform reported.
    static inline std::optional<kit::ConsentStatus> ConsentStatus;

    static void HandleConsentStatusUpdate(kit::ConsentStatus status) {
        if (!ConsentStatus)
            ConsentStatus = status;
    }

    // The engine's load phases, in this order, before the first scene.
    static void OnSubsystemRegistration(TimeUtils& time);
    // Also creates the kit user id on the first run.
    static void OnAfterAssembliesLoaded(TimeUtils& time, engine::Preferences& preferences,
                                        const engine::IWallClock& clock, engine::IRandomBytes& random);
    static void OnBeforeSplashScreen(TimeUtils& time);
    static void OnRuntimeInitialized(TimeUtils& time);

    // A new ULID under UserIdKey when none is stored; never replaced afterwards.
    static void SetupUserId(engine::Preferences& preferences, const engine::IWallClock& clock,
                            engine::IRandomBytes& random);

    static void Reset();
};

}  // namespace kit
