#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "adapters/ads/AdSdks.h"
#include "adapters/analytics/HostedAnalytics.h"
#include "adapters/attribution/AttributionSdk.h"
#include "adapters/backend/BackendSdk.h"
#include "adapters/backend/CrashReporter.h"
#include "adapters/backend/FunctionCaller.h"
#include "adapters/javaside/JavaSide.h"
#include "engine/async/Routine.h"
#include "engine/scene/Component.h"
#include "kit/ads/AdsService.h"
#include "kit/ads/AdsStartupState.h"
#include "kit/analytics/LazyAnalyticsService.h"
#include "kit/analytics/PendravikEvents.h"
#include "kit/analytics/UAService.h"
#include "kit/core/AppRegistrySettings.h"
#include "kit/core/BuildInfoService.h"
#include "kit/core/DataService.h"
#include "kit/core/LifecycleManager.h"
#include "kit/core/LoggerService.h"
#include "kit/core/PlatformLibraryView.h"
#include "kit/core/TimeUtils.h"
#include "kit/core/ZelvantoBaseServices.h"
#include "kit/core/ZelvantoInterfaces.h"
#include "kit/core/ZelvantoVersion.h"
#include "kit/review/AppStoreService.h"

namespace adapters {
class IInAppReview;
}

namespace engine {
class Engine;
class HttpClient;
class IRandomBytes;
class Preferences;
class ResourceStore;
}  // namespace engine

namespace kit {

class ZelvantoExceptionTracker;
class ZelvantoSessionTracker;

// What the kit needs of the app. Everything here outlives the kit.
struct ZelvantoDependencies {
    engine::Engine& engine;
    engine::Preferences& preferences;
    engine::ResourceStore& resources;
    engine::IRandomBytes& randomBytes;  // the secure source: ULIDs
    adapters::IJavaSide& javaSide;
    adapters::IBackendSdk& backend;
    adapters::ICrashReporter& crashReporter;
    adapters::IFunctionCaller& functions;
    // None: the kit runs without the platform library (initialized at once, no configuration).
    std::shared_ptr<IPlatformLibraryView> platform = nullptr;
    std::shared_ptr<IExtension> extension = nullptr;
    // The ads remote-configuration fetch runs when both are given.
    engine::HttpClient* http = nullptr;
    std::string publisherFunctionsHost = {};
    // None: hosted events wait in the builder's queue, attribution is off, platform events are dropped.
    std::shared_ptr<adapters::IHostedAnalytics> hostedAnalytics = nullptr;
    std::shared_ptr<adapters::IAttributionSdk> attribution = nullptr;
    std::shared_ptr<IPendravikEvents> pendravikEvents = nullptr;
    // The ad SDKs; while one is missing ads stay off for the run.
    adapters::AdSdks ads = {};
    // None: the store review request ends silently.
    std::shared_ptr<adapters::IInAppReview> inAppReview = nullptr;
    // The build info text; the one generated into this build unless a test gives another.
    std::optional<std::string> buildInfoText = BuildInfoService::EmbeddedText();
};

// The one component through which the game reaches the kit: static accessors, and the owner of the
// kit's start-up routine, one step per frame. Sits on a kept object; a second one destroys itself.
class Zelvanto : public engine::Component {
public:
    static constexpr std::string_view Version = kZelvantoVersion;
    static constexpr double InitCheckInterval = 0.1;
    static constexpr float PostInitDelay = 1.0f;
    static constexpr std::string_view LoggerOrigin = "Zelvanto";
    static constexpr std::string_view ObjectName = "Zelvanto";
    // Bounds of the waits on things outside; the platform library bounds its download itself.
    static constexpr double PendravikInitTimeout = 30.0;
    static constexpr double PreInitTimeout = 30.0;
    static constexpr double ServiceLoaderTimeout = 30.0;
    static constexpr double AdsRemoteConfigTimeout = 10.0;

    // Static construction: keeps the dependencies, runs the engine load-phase hooks (and makes the
    // kit user id on the first run). Once per process; before the first scene.
    static void Install(ZelvantoDependencies dependencies);
    static bool Installed();
    // Installs when needed, then creates the kept object "Zelvanto" with the kit component, whose
    // creation starts the start-up routine.
    static Zelvanto& Create(ZelvantoDependencies dependencies);
    // Back to a fresh process: every static service made anew, the dependencies dropped.
    static void ResetStaticState();

    // Accessors. The instance ones throw std::logic_error "Zelvanto is not initialized" before the
    // end of start-up.
    static bool Initialized();
    static Zelvanto& Instance();
    static IDataService& Data();
    static IBuildInfoService& BuildInfoService();
    static IUAService& UA();
    static IAppStoreService& AppStore();
    static ILoggerService& Logger();
    static LazyAnalyticsService& Analytics();
    static AdsService& Ads();
    static ILifecycleManager& LifecycleManager();
    static IThreadingService& Threading();
    static const AppRegistrySettings& Settings();
    static const AppMarketConfig& CurrentAppMarketConfig();
    static bool IsDebugDevice();
    static bool IsAdsDisabled();
    static void DisableAds();
    // After start-up: switches ads on again and reruns the ads start-up (consent flow included) over
    // a new stack.
    static void EnableAds();
    // How far the ads start-up has come (the scene loader waits on it).
    static const AdsStartupState& AdsStartup();
    static void RegisterServiceLoader(std::shared_ptr<IServiceLoader> loader);

    // Kit internals.
    static TimeUtils& Time();
    static std::shared_ptr<TimeUtils> SharedTime();
    // Throws std::logic_error before Install.
    static ZelvantoDependencies& Dependencies();
    static IPlatformLibraryView& Platform();
    static std::shared_ptr<LoggerService> SharedLogger();
    static std::shared_ptr<LazyAnalyticsService> SharedAnalytics();
    static std::shared_ptr<IThreadingService> ThreadingQueue();
    // Main thread: the hosted backend's SDK was found usable.
    static void OnHostedBackendReady();

    const ZelvantoBaseServices& BaseServices() const { return baseServices_; }
    float StartTime() const { return startTime_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine InitializeRoutine();
    engine::Routine RunNested(std::string_view name, engine::Routine routine, double timeoutSeconds);
    engine::Routine AdsRemoteConfigRoutine();
    template <typename F>
    void RunStep(std::string_view name, F&& step);
    void PostInitCheck();
    // A new ads start-up over the kit's services; the old stack is torn down first.
    engine::Routine StartAdsInitializer();
    void StartAnalytics();

    bool duplicate_ = false;
    float startTime_ = 0;
    std::shared_ptr<kit::BuildInfoService> buildInfoService_;
    std::shared_ptr<DataService> dataService_;
    std::shared_ptr<UAService> uaService_;
    std::shared_ptr<AppStoreService> appStoreService_;
    ZelvantoBaseServices baseServices_;
};

}  // namespace kit
