/*
 * Checks the backend SDK and, when it is available, connects the kit to it. Start gathers what it
 * needs from the kit, then hands a continuation to the check. On success that continuation marks
 * Firebase ready for the event builder, queues the ready notice for the main thread, adds two
 * logger outputs and tracks a load event. Another status or an exception ends as an error line.
 */
#include "kit/core/FirebaseInit.h"

#include <fmt/format.h>

#include "kit/analytics/FirebaseEventBuilder.h"
#include "kit/analytics/KitEvents.h"
#include "kit/core/ExceptionInfo.h"
#include "kit/core/LoggerOutputs.h"
#include "kit/core/TimeUtils.h"
#include "kit/core/Zelvanto.h"
#include "kit/core/ZelvantoUtils.h"

namespace kit {

// The continuation may run on a worker thread: it touches only the logger (locked), the analytics
// facade (locked) and the dispatcher's queue, all held here by shared pointers.
void FirebaseInit::Start() {
    if (!loggerService || !Zelvanto::Installed())
        return;
    // Taken before the check starts, so the load event's span includes the wait for the SDK.
    const float startTime = Zelvanto::Time().GetSecondsSinceProcessStarted();
    const bool debugDevice = Zelvanto::IsDebugDevice();
    std::shared_ptr<ILoggerService> logger = loggerService;
    std::shared_ptr<IAnalyticsService> analytics = Zelvanto::SharedAnalytics();
    std::shared_ptr<IThreadingService> threading = Zelvanto::ThreadingQueue();
    std::shared_ptr<TimeUtils> time = Zelvanto::SharedTime();
    ZelvantoDependencies& deps = Zelvanto::Dependencies();
    ApplicationUtils device(deps.javaSide);
    adapters::IBackendSdk& backend = deps.backend;
    adapters::ICrashReporter& crashReporter = deps.crashReporter;

    // The copies keep the services alive until the callback runs; backend and crashReporter are
    // references and must outlive it. The members named inside are static, so the component itself
    // is not captured.
    backend.CheckAndFixDependencies([=, &backend, &crashReporter](adapters::DependencyStatus status) mutable {
        try {
            if (status == adapters::DependencyStatus::Available) {
                if (debugDevice) {
                    backend.SetDebugLogLevel();
                    logger->SetCustomKey("Environment", "Debug");
                }
                // The crash reporter's output is added further down, yet it still gets these keys:
                // LoggerService replays stored keys to a new output.
                logger->SetCustomKey("Platform", std::string(ZelvantoUtils::PlatformName()));
                logger->SetCustomKey("PerformanceClass", device.GetDevicePerformanceClass());
                FirebaseEventBuilder::SetFirebaseReady(true);
                threading->ExecuteOnMainThread([] { Zelvanto::OnHostedBackendReady(); });
                logger->AddOutput(std::make_shared<CrashlyticsLoggerOutput>(crashReporter));
                // The condition is asked at each error, so the output can be attached before the
                // kit is initialized.
                logger->AddOutput(std::make_shared<AnalyticsLoggerOutput>(
                    analytics, [] { return Zelvanto::Initialized(); }));
                auto loaded = std::make_shared<SubsystemLoadEvent>(
                    "Firebase", std::string(SdkVersion), startTime, time->GetSecondsSinceProcessStarted(),
                    time->GetSecondsSinceActivityCreation());
                analytics->TrackEvent(loaded);
                logger->Log(LoggerOrigin,
                            fmt::format("Firebase initialized @ {0:.2f}s", loaded->ProcessTime()));
            } else {
                const std::string message = fmt::format("Could not resolve all Firebase dependencies: {0}",
                                                        adapters::DependencyStatusName(status));
                // Wrapped in an exception so that outputs which read the pointer have a type and a
                // message to report.
                logger->LogError(LoggerOrigin, message,
                                 std::make_exception_ptr(ApplicationException(message)));
            }
        } catch (...) {
            // Steps finished before the throw stay in effect; nothing is rolled back.
            logger->LogError(LoggerOrigin, "Firebase init failure", std::current_exception());
        }
    });
}

}  // namespace kit
