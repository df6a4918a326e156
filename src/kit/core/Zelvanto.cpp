/*
 * Brings the kit up over many frames and hands out its services through static accessors. Install
 * fills one process-wide state object, Create adds the component, and Awake starts two routines:
 * the long start-up sequence and a separate remote-configuration download. Synchronous step bodies
 * run through RunStep, which logs a failure and lets start-up go on, so a service can stay null
 * and its accessor throw. The services owned by the component are reachable only after the last
 * step sets the initialized flag; logger, analytics facade, lifecycle manager and work queue can
 * be used from the first call.
 */
#include "kit/core/Zelvanto.h"

#include <atomic>
#include <exception>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/async/RoutineScheduler.h"
#include "engine/io/Preferences.h"
#include "engine/async/TaskScheduler.h"
#include "engine/net/HttpClient.h"
#include "engine/runtime/Engine.h"
#include "kit/ads/AdsServiceConfig.h"
#include "kit/ads/AdsServiceInitializer.h"
#include "kit/ads/ApplovinMaxCallbackListener.h"
#include "kit/analytics/AnalyticsService.h"
#include "kit/analytics/FirebaseEventBuilder.h"
#include "kit/analytics/KitEvents.h"
#include "kit/analytics/SystemLoadTracking.h"
#include "kit/core/AppRegistrySettingsResolver.h"
#include "kit/core/ExceptionInfo.h"
#include "kit/core/FirebaseInit.h"
#include "kit/core/KitConsoleLines.h"
#include "kit/core/LoggerOutputs.h"
#include "kit/core/ZelvantoExceptionTracker.h"
#include "kit/core/ZelvantoMainThreadDispatcher.h"
#include "kit/core/ZelvantoSessionTracker.h"
#include "kit/core/ZelvantoUtils.h"

namespace kit {

namespace {

// The answer of the publisher's ads remote-configuration function.
struct AdsConfig {
    // The default 0 means no timestamp; AdsRemoteConfigRoutine tracks its event only for another
    // value.
    int64_t timestamp = 0;
    template <class V>
    void Visit(V& v) {
        v("timestamp", timestamp);
    }
};

// The text goes into the download's error line. None breaks out of the switch and, like a value
// outside the enum, gets the connection text. There is no default case, so a compiler can warn
// about an enumerator added later.
std::string_view FailureName(engine::HttpFailure failure) {
    switch (failure) {
        case engine::HttpFailure::Connection:
            return "ConnectionError";
        case engine::HttpFailure::Protocol:
            return "ProtocolError";
        case engine::HttpFailure::DataProcessing:
            return "DataProcessingError";
        case engine::HttpFailure::None:
            break;
    }
    return "ConnectionError";
}

// The process-wide state of the kit, made in the order logger, analytics facade, lifecycle manager.
struct Statics {
    // The predicate is true through the whole start-up and afterwards only on a debug device. It
    // reads the flags through S(), so it must not be called while this constructor runs: the slot
    // it would read is still being made.
    Statics() {
        logger->AddOutput(std::make_shared<ConsoleLoggerOutput>(
            [] { return !Zelvanto::Initialized() || Zelvanto::IsDebugDevice(); }));
    }

    std::vector<std::shared_ptr<IServiceLoader>> serviceLoaders;
    std::shared_ptr<LoggerService> logger = std::make_shared<LoggerService>();
    std::shared_ptr<LazyAnalyticsService> analytics = std::make_shared<LazyAnalyticsService>();
    std::shared_ptr<kit::LifecycleManager> lifecycle = std::make_shared<kit::LifecycleManager>();
    std::shared_ptr<DispatchQueue> dispatchQueue = std::make_shared<DispatchQueue>();
    engine::Handle<ZelvantoMainThreadDispatcher> dispatcher;

    // Empty until Install; its presence is what Installed() reports and what Deps() demands.
    std::optional<ZelvantoDependencies> deps;
    std::shared_ptr<IPlatformLibraryView> platform = std::make_shared<NullPlatformLibrary>();
    std::shared_ptr<TimeUtils> time;
    std::shared_ptr<AdsService> ads;
    // StartAdsInitializer assigns into this object and does not replace it, so the reference from
    // AdsStartup() and the pointer in the ads environment keep showing the current state.
    std::shared_ptr<AdsStartupState> adsState = std::make_shared<AdsStartupState>();
    std::shared_ptr<AdsServiceInitializer> adsInitializer;
    std::optional<AppRegistrySettings> settings;

    engine::Handle<Zelvanto> instance;
    engine::Handle<engine::GameObject> kitObject;
    // Atomic, so the predicates that read these two flags can run on another thread than the one
    // that sets them.
    std::atomic<bool> initialized{false};
    std::atomic<bool> debugDevice{false};
    // Set by Awake and cleared only when the whole state is replaced, so a second component is
    // refused from the first Awake on, not just once start-up has ended.
    bool loading = false;
};

// Made at first use, so static initialization order between source files does not matter. It
// returns the pointer itself by reference, which is how ResetStaticState swaps the whole state at
// once.
std::unique_ptr<Statics>& StaticsSlot() {
    static std::unique_ptr<Statics> slot = std::make_unique<Statics>();
    return slot;
}

Statics& S() {
    return *StaticsSlot();
}

ZelvantoDependencies& Deps() {
    if (!S().deps)
        throw std::logic_error("Zelvanto is not installed");
    return *S().deps;
}

}  // namespace

// ---- static construction ----------------------------------------------------------------------

void Zelvanto::Install(ZelvantoDependencies dependencies) {
    Statics& s = S();
    // The old value is destroyed and a new one built in its place; assignment would not work for a
    // struct with reference members.
    s.deps.reset();
    s.deps.emplace(dependencies);
    if (dependencies.platform)
        s.platform = dependencies.platform;
    s.time = std::make_shared<TimeUtils>(dependencies.javaSide, *s.logger);
    s.ads = std::make_shared<AdsService>(dependencies.preferences);
    // A first reading; start-up takes it again after waiting for the platform library.
    s.debugDevice = s.platform->IsDebugDevice();
    FirebaseEventBuilder::SetSdk(dependencies.hostedAnalytics);
    // The language source keeps a reference to the bridge, not a copy, so the bridge must outlive
    // every use of that source.
    adapters::IJavaSide& javaSide = dependencies.javaSide;
    FirebaseEventBuilder::SetOsLanguageSource(
        [&javaSide] { return ApplicationUtils(javaSide).GetSystemLanguage(); });
    // The engine's load phases, before the first scene.
    SystemLoadTracking::OnSubsystemRegistration(*s.time);
    SystemLoadTracking::OnAfterAssembliesLoaded(*s.time, dependencies.preferences,
                                                dependencies.engine.WallClock(), dependencies.randomBytes);
    SystemLoadTracking::OnBeforeSplashScreen(*s.time);
    SystemLoadTracking::OnRuntimeInitialized(*s.time);
}

bool Zelvanto::Installed() {
    return S().deps.has_value();
}

Zelvanto& Zelvanto::Create(ZelvantoDependencies dependencies) {
    // If the kit is already installed, the argument serves only to make the object; the services
    // keep the dependencies they were installed with.
    if (!Installed())
        Install(dependencies);
    engine::GameObject& object = dependencies.engine.CreateObject(std::string(ObjectName));
    return object.AddComponent<Zelvanto>();
}

void Zelvanto::ResetStaticState() {
    // The new state is complete before the old one is destroyed. References taken earlier from
    // Logger(), Ads() and the like die with the old state unless a shared pointer still holds the
    // object. The calls below clear static data that other classes keep for themselves.
    StaticsSlot() = std::make_unique<Statics>();
    SystemLoadTracking::Reset();
    FirebaseEventBuilder::ResetStaticState();
    MaxSdkConfiguration::CountryCode.clear();
    ApplovinMaxCallbackListener::ResetFirstLoadedAds();
    KitConsoleLines::Clear();
}

// ---- accessors --------------------------------------------------------------------------------

bool Zelvanto::Initialized() {
    return S().initialized.load();
}

Zelvanto& Zelvanto::Instance() {
    Zelvanto* kit = S().instance.Get();
    // The flag is not cleared when the component is destroyed, so the handle is checked as well.
    if (!Initialized() || !kit)
        throw std::logic_error("Zelvanto is not initialized");
    return *kit;
}

IDataService& Zelvanto::Data() {
    Zelvanto& kit = Instance();
    // Null here means the data step failed, since start-up goes on past a failed step; the three
    // accessors below follow the same pattern. Code that runs during start-up, such as a service
    // loader, gets the exception from Instance() instead, because the flag is set last.
    if (!kit.dataService_)
        throw std::logic_error("Zelvanto data service is not available");
    return *kit.dataService_;
}

IBuildInfoService& Zelvanto::BuildInfoService() {
    Zelvanto& kit = Instance();
    if (!kit.buildInfoService_)
        throw std::logic_error("Zelvanto build info service is not available");
    return *kit.buildInfoService_;
}

IUAService& Zelvanto::UA() {
    Zelvanto& kit = Instance();
    if (!kit.uaService_)
        throw std::logic_error("Zelvanto UA service is not available");
    return *kit.uaService_;
}

IAppStoreService& Zelvanto::AppStore() {
    Zelvanto& kit = Instance();
    if (!kit.appStoreService_)
        throw std::logic_error("Zelvanto store review service is not available");
    return *kit.appStoreService_;
}

ILoggerService& Zelvanto::Logger() {
    return *S().logger;
}
std::shared_ptr<LoggerService> Zelvanto::SharedLogger() {
    return S().logger;
}
LazyAnalyticsService& Zelvanto::Analytics() {
    return *S().analytics;
}
std::shared_ptr<LazyAnalyticsService> Zelvanto::SharedAnalytics() {
    return S().analytics;
}
ILifecycleManager& Zelvanto::LifecycleManager() {
    return *S().lifecycle;
}
std::shared_ptr<IThreadingService> Zelvanto::ThreadingQueue() {
    return S().dispatchQueue;
}
IPlatformLibraryView& Zelvanto::Platform() {
    return *S().platform;
}

AdsService& Zelvanto::Ads() {
    Statics& s = S();
    // Before Install there are no preferences to make the service from, so Deps() throws here and
    // nothing is stored.
    if (!s.ads)
        s.ads = std::make_shared<AdsService>(Deps().preferences);
    return *s.ads;
}

TimeUtils& Zelvanto::Time() {
    Statics& s = S();
    if (!s.time)
        throw std::logic_error("Zelvanto is not installed");
    return *s.time;
}

std::shared_ptr<TimeUtils> Zelvanto::SharedTime() {
    // Called for its check alone: it throws before a null pointer could be handed out.
    Time();
    return S().time;
}

ZelvantoDependencies& Zelvanto::Dependencies() {
    return Deps();
}

IThreadingService& Zelvanto::Threading() {
    Statics& s = S();
    if (ZelvantoMainThreadDispatcher* d = s.dispatcher.Get())
        return *d;
    // Before the kit is installed there is no engine to drain the queue yet; work waits in it.
    if (!s.deps)
        return *s.dispatchQueue;
    engine::Engine& engine = s.deps->engine;
    engine::GameObject& object = engine.CreateObject(std::string(ZelvantoMainThreadDispatcher::ObjectName));
    // The component gets the same queue that callers used before installation, so work waiting
    // there is not lost. If the dispatcher is gone and its handle gives null, the next call makes
    // a new one on that queue.
    auto& dispatcher = object.AddComponent<ZelvantoMainThreadDispatcher>(s.dispatchQueue);
    engine.KeepAcrossLoads(object);
    s.dispatcher = &dispatcher;
    return dispatcher;
}

const AppRegistrySettings& Zelvanto::Settings() {
    Statics& s = S();
    // Loaded once and then kept. If Load throws, the cache stays empty and the next call tries
    // again. A call before Install passes no text, and whatever Load returns for that is kept too.
    if (!s.settings) {
        std::optional<std::string> text;
        if (s.deps)
            text = AppRegistrySettingsResolver::ReadText(s.deps->resources);
        s.settings = AppRegistrySettingsResolver::Load(text, *s.logger);
    }
    return *s.settings;
}

const AppMarketConfig& Zelvanto::CurrentAppMarketConfig() {
    return Settings().config.android.googlePlay;
}

bool Zelvanto::IsDebugDevice() {
    return S().debugDevice.load();
}

bool Zelvanto::IsAdsDisabled() {
    return Ads().IsPermanentlyDisabled();
}

void Zelvanto::DisableAds() {
    Ads().DisableAdsService();
}

void Zelvanto::EnableAds() {
    Zelvanto& kit = Instance();
    Ads().EnableAdsService();
    // StartAdsInitializer hands baseServices_ to the initializer, so this run goes without the UA
    // service, unlike the one at start-up. The component's own uaService_ is untouched and UA()
    // still works.
    kit.baseServices_.UaService = nullptr;
    kit.StartRoutine(kit.StartAdsInitializer());
}

const AdsStartupState& Zelvanto::AdsStartup() {
    return *S().adsState;
}

engine::Routine Zelvanto::StartAdsInitializer() {
    // A plain function, not a coroutine: the teardown and set-up below happen at the call, and
    // only the returned routine is spread over frames. An empty routine means ads do not start.
    Statics& s = S();
    ZelvantoDependencies& deps = *s.deps;
    // The old initializer is torn down before the shared state is reset, so anything it still
    // writes there on its way out is wiped.
    if (s.adsInitializer)
        s.adsInitializer->Teardown();
    s.adsInitializer.reset();
    *s.adsState = AdsStartupState{};
    if (!deps.ads.Complete()) {
        s.adsState->consent = AdsStartupState::Consent::NotRun;
        s.adsState->mediation = AdsStartupState::Mediation::NotRun;
        Logger().LogWarning(AdsServiceConfig::LoggerOrigin, "Ad SDKs are missing; ads stay off in this run");
        return {};
    }
    AdsEnvironment env;
    env.sdks = deps.ads;
    // The environment outlives this call, so its callbacks capture shared pointers by value, or
    // raw pointers to the engine and the preferences, and no references to locals. The engine and
    // the preferences must outlive the initializer.
    std::shared_ptr<TimeUtils> time = s.time;
    env.processTime = [time] { return time->GetSecondsSinceProcessStarted(); };
    engine::Engine* engine = &deps.engine;
    env.realtime = [engine] { return engine->GetTime().RealtimeSinceStartup(); };
    env.debugDevice = [] { return Zelvanto::IsDebugDevice(); };
    std::shared_ptr<IPlatformLibraryView> platform = s.platform;
    env.advertisingId = [platform] { return platform->AdvertisingId(); };
    engine::Preferences* preferences = &deps.preferences;
    // Read at each call, not once here, so a user id stored later is seen.
    env.userId = [preferences] { return preferences->GetString(SystemLoadTracking::UserIdKey); };
    env.delay = [engine](double seconds, engine::CancellationToken token) {
        return engine->Tasks().Delay(seconds, std::move(token));
    };
    env.lifecycle = s.lifecycle.get();
    env.state = s.adsState;
    AdsServiceInitializerFactory factory;
    // The cast is unchecked and holds only while the factory makes an AdsServiceInitializer. The
    // concrete type is kept so that OnDestroy and the next run can tear it down.
    auto initializer = std::static_pointer_cast<AdsServiceInitializer>(factory.Create(
        AdsServiceInitializerContext{baseServices_, s.ads, CurrentAppMarketConfig(), std::move(env)}));
    s.adsInitializer = initializer;
    std::shared_ptr<IAdsService> service;
    return initializer->Initialize(service);
}

void Zelvanto::RegisterServiceLoader(std::shared_ptr<IServiceLoader> loader) {
    auto& loaders = S().serviceLoaders;
    // Compares pointers, so two loaders of the same type may both register. Start-up copies the
    // list when it reaches its loader step; a loader registered after that is not run.
    for (const auto& l : loaders) {
        if (l == loader)
            throw std::logic_error("Service loader is already registered");
    }
    loaders.push_back(std::move(loader));
}

void Zelvanto::OnHostedBackendReady() {
    Statics& s = S();
    if (!s.deps)
        return;
    const std::string userId = s.deps->preferences.GetString(SystemLoadTracking::UserIdKey);
    s.logger->SetCustomKey("zelvanto_user_id", userId);
    if (s.deps->hostedAnalytics)
        s.deps->hostedAnalytics->SetUserProperty("zelvanto_user_id", userId);
    // The kit object is known from Awake on and carries the tracker only after the exception
    // tracker step, so either lookup may give null and this part is then skipped.
    if (engine::GameObject* object = s.kitObject.Get()) {
        if (auto* tracker = object->GetComponent<ZelvantoExceptionTracker>())
            tracker->OnBackendReady();
    }
}

// ---- the component ----------------------------------------------------------------------------

void Zelvanto::Awake() {
    Statics& s = S();
    if (s.loading || s.initialized) {
        // Marked before Destroy, so OnDestroy sees the flag even if it runs inside that call.
        duplicate_ = true;
        GetGameObject().Destroy();
        return;
    }
    if (!s.deps) {
        duplicate_ = true;
        s.logger->LogError(LoggerOrigin, "Zelvanto is not installed; the kit component removes itself");
        GetGameObject().Destroy();
        return;
    }
    Ads();
    // Claimed before the routines start, so whatever they run at once already sees the kit as
    // loading. The two routines are independent: a slow download does not hold up start-up.
    s.loading = true;
    s.kitObject = &GetGameObject();
    GetEngine().KeepAcrossLoads(GetGameObject());
    StartRoutine(InitializeRoutine());
    StartRoutine(AdsRemoteConfigRoutine());
}

void Zelvanto::OnDestroy() {
    // A duplicate never took over the shared state. Without this return, its removal would dispose
    // the lifecycle manager and tear down the ads of the running kit.
    if (duplicate_)
        return;
    S().lifecycle->Dispose();
    if (S().adsInitializer)
        S().adsInitializer->Teardown();
}

// Guards synchronous code only: an exception thrown later by a routine that the step merely
// created does not pass through here. What the step wrote before throwing stays, so later steps
// must allow for null members; a failed data step, for example, leaves dataService_ null.
template <typename F>
void Zelvanto::RunStep(std::string_view name, F&& step) {
    try {
        step();
    } catch (...) {
        Logger().LogError(LoggerOrigin, fmt::format("Start-up step {0} failed", name),
                          std::current_exception());
    }
}

// Starts the routine on its own and polls it once a frame, since a routine awaited directly could
// not be given up at a deadline. With a limit of 5 s started at 12.0, the first frame at or after
// 17.0 stops it. Completion is tested first, so a routine that ends just in time is not reported.
// The name is a view read after suspension and must stay valid; callers pass literals.
engine::Routine Zelvanto::RunNested(std::string_view name, engine::Routine routine, double timeoutSeconds) {
    engine::Engine& engine = GetEngine();
    const engine::RoutineHandle handle = StartRoutine(std::move(routine));
    const double deadline = engine.GetTime().RealtimeSinceStartup() + timeoutSeconds;
    while (engine.Routines().IsRunning(handle)) {
        if (engine.GetTime().RealtimeSinceStartup() >= deadline) {
            StopRoutine(handle);
            Logger().LogWarning(LoggerOrigin, fmt::format("Start-up step {0} timed out after {1:.0f}s", name,
                                                          timeoutSeconds));
            co_return;
        }
        co_await engine::WaitFrame{};
    }
}

engine::Routine Zelvanto::InitializeRoutine() {
    // These references stay in use over many frames, so neither ResetStaticState nor another
    // Install may run before the routine ends.
    Statics& s = S();
    ZelvantoDependencies& deps = *s.deps;
    IPlatformLibraryView& platform = *s.platform;
    ILoggerService& logger = *s.logger;

    // 1. Build info.
    RunStep("build info", [&] {
        // Also the start of the load span that the last step reports.
        startTime_ = Time().GetSecondsSinceProcessStarted();
        logger.SetCustomKey("Zelvanto", Version);
        logger.Log(LoggerOrigin, fmt::format("Initializing @ {0:.2f}s", startTime_));
        buildInfoService_ = std::make_shared<kit::BuildInfoService>(deps.buildInfoText);
        if (buildInfoService_->IsAvailable()) {
            const kit::BuildInfo& info = *buildInfoService_->GetBuildInfo();
            logger.Log(LoggerOrigin,
                       "BuildInfoService is ready : id [" + info.Id + "] git ref [" + info.GitRef + "]");
        } else {
            logger.LogWarning(LoggerOrigin, "BuildInfoService is not available");
        }
    });
    co_await engine::WaitFrame{};

    // 2. The game's pre-init hook.
    if (deps.extension) {
        engine::Routine preInit;
        // The step only creates the routine, because co_await cannot reach this coroutine from
        // inside a lambda. If the hook throws, preInit stays empty and the wait is skipped.
        RunStep("pre-init", [&] { preInit = deps.extension->OnPreInit(); });
        if (preInit.Valid())
            co_await RunNested("pre-init", std::move(preInit), PreInitTimeout);
    }

    // 3. Platform library, polled on real time.
    RunStep("platform library", [&] {
        SystemLoadTracking::PendravikInitStarted = Time().GetSecondsSinceProcessStarted();
        // A library that has already left its initial state is not started a second time.
        if (platform.GetState() == IPlatformLibraryView::State::Initial)
            platform.Init();
    });
    {
        // The deadline is tested only between waits, so the loop can overrun it by about one
        // InitCheckInterval. A library that is ready at once costs no wait.
        const double deadline = GetEngine().GetTime().RealtimeSinceStartup() + PendravikInitTimeout;
        while (platform.GetState() != IPlatformLibraryView::State::Initialized &&
               GetEngine().GetTime().RealtimeSinceStartup() < deadline)
            co_await engine::WaitRealSeconds{InitCheckInterval};
    }
    RunStep("platform library", [&] {
        if (platform.GetState() != IPlatformLibraryView::State::Initialized) {
            logger.LogWarning(LoggerOrigin,
                              fmt::format("Pendravik is not initialized after {0:.0f}s, start-up goes on",
                                          PendravikInitTimeout));
        }
        // Taken after a timeout as well; the stamps then mark the end of the wait, not readiness.
        SystemLoadTracking::PendravikInitialized = Time().GetSecondsSinceProcessStarted();
        SystemLoadTracking::PendravikInitializedActivity = Time().GetSecondsSinceActivityCreation();
        s.debugDevice = platform.IsDebugDevice();
    });

    // 4. Exception tracker.
    RunStep("exception tracker", [&] {
        auto& tracker = GetGameObject().AddComponent<ZelvantoExceptionTracker>();
        // The handler factory holds references to the platform and the dependencies, which must
        // outlive the tracker, and its own share of the logger.
        tracker.Setup([] { return Zelvanto::Initialized(); },
                      [&platform, &deps, logger = s.logger]() -> std::unique_ptr<IExceptionHandler> {
                          // Missing settings are the data step's failure to report; reports go without an app
                          // id.
                          std::string appId;
                          try {
                              appId = Settings().config.app.name;
                          } catch (...) {
                          }
                          return std::make_unique<FirebaseExceptionHandler>(
                              FirebaseReportBuilder(appId, platform),
                              FirebaseExceptionProcessor(deps.functions, *logger));
                      });
        // Read after the platform wait because the settings come from the remote game config;
        // after a timeout, what the library gives at this moment decides.
        const ExceptionTracking& tracking = platform.GetRemoteGameConfig().exceptionTracking;
        if (tracking.enabled) {
            tracker.Init(tracking.timeout, tracking.logLevels);
        } else {
            tracker.Disable();
        }
    });
    co_await engine::WaitFrame{};

    // 5. Data service.
    RunStep("data service", [&] {
        dataService_ = std::make_shared<DataService>(Settings(), deps.preferences, platform, logger);
    });
    co_await engine::WaitFrame{};

    // 6. Install-campaign typing.
    RunStep("UA service", [&] { uaService_ = UAService::Create(deps.attribution); });
    co_await engine::WaitFrame{};

    // 7. Analytics: the real service takes over what the facade stored.
    RunStep("analytics", [&] {
        // Filled only now, since build info, data and UA service come from the steps before; a
        // step that failed leaves its null in here.
        baseServices_ = ZelvantoBaseServices{s.logger, buildInfoService_, dataService_,   s.analytics,
                                             s.ads,    s.dispatchQueue,   deps.extension, uaService_};
        // Called for its effect: it makes the dispatcher component that serves the queue.
        Threading();
        auto& firebase = GetGameObject().AddComponent<FirebaseInit>();
        firebase.loggerService = s.logger;
        // A failed hand-over leaves the facade storing; start-up goes on.
        try {
            // Caught here and not left to RunStep, which would end the whole step: the start
            // events below are tracked either way.
            StartAnalytics();
        } catch (...) {
            logger.LogError(LoggerOrigin, "Failure while starting analytics", std::current_exception());
        }
        const bool firstStart = dataService_ && dataService_->IsFirstGameStart();
        if (firstStart) {
            Analytics().TrackEvent(std::make_shared<FirstGameStartEvent>(
                Time().GetSecondsSinceProcessStarted(), Time().GetSecondsSinceActivityCreation()));
        }
        // Without a data service the serial number is sent as 0, and the first-start event above
        // is not sent at all.
        Analytics().TrackEvent(std::make_shared<GameStartEvent>(
            dataService_ ? dataService_->SessionSerialNumber() : 0, platform.IsLocalConfig(),
            Time().GetSecondsSinceProcessStarted(), Time().GetSecondsSinceActivityCreation()));
    });
    co_await engine::WaitFrame{};

    // 8. Ads: the consent flow, then the mediation SDK. Waits for the player where a consent form is
    // shown, without a time limit.
    {
        engine::Routine ads;
        RunStep("ads", [&] { ads = StartAdsInitializer(); });
        // Covers a set-up that threw before settling the state. Without it, readers of
        // AdsStartup() would see consent as pending although nothing is running that could change
        // it.
        if (!ads.Valid() && s.adsState->consent == AdsStartupState::Consent::Pending)
            *s.adsState = AdsStartupState{AdsStartupState::Consent::NotRun, AdsStartupState::Mediation::NotRun};
        if (ads.Valid())
            co_await std::move(ads);
    }

    // 9. Store review.
    RunStep("store review", [&] { appStoreService_ = std::make_shared<AppStoreService>(deps.inAppReview); });
    co_await engine::WaitFrame{};

    // 10. Session tracker.
    RunStep("session tracker", [&] {
        auto& tracker = GetGameObject().AddComponent<ZelvantoSessionTracker>();
        tracker.Setup(dataService_, [] { return Zelvanto::Initialized(); });
    });
    co_await engine::WaitFrame{};

    // 11. Registered service loaders, in registration order.
    const std::vector<std::shared_ptr<IServiceLoader>> loaders = s.serviceLoaders;
    // Walks a copy, because a loader may register another one while this loop is suspended, and
    // growing the original vector would invalidate its iterators. Loaders run one after another;
    // one whose Load throws or whose routine times out does not keep the next from running.
    for (const auto& loader : loaders) {
        engine::Routine load;
        RunStep("service loader", [&] { load = loader->Load(*this); });
        if (load.Valid())
            co_await RunNested("service loader", std::move(load), ServiceLoaderTimeout);
    }

    // 12. Initialized.
    s.instance = this;
    // Set after the handle, so that code seeing the flag also finds the instance, and outside
    // RunStep, so the kit counts as initialized even when earlier steps failed.
    s.initialized = true;
    RunStep("initialized", [&] {
        auto loaded = std::make_shared<SubsystemLoadEvent>("Zelvanto", std::string(Version), startTime_,
                                                           Time().GetSecondsSinceProcessStarted(),
                                                           Time().GetSecondsSinceActivityCreation());
        logger.Log(LoggerOrigin, fmt::format("Initialized @ {0:.2f}s", loaded->ProcessTime()));
        Analytics().TrackEvent(loaded);
    });
    // Start-up may have gone on without an initialized platform library, so the config version can
    // still arrive during this delay.
    Invoke([this] { PostInitCheck(); }, PostInitDelay);
}

void Zelvanto::StartAnalytics() {
    Statics& s = S();
    ZelvantoDependencies& deps = *s.deps;
    // The callbacks below share ownership of the data service. If the data step failed they hold
    // null and answer with defaults: an empty AdConfig, and ad revenue sent.
    std::shared_ptr<DataService> data = dataService_;
    const bool buildInfo = buildInfoService_ && buildInfoService_->IsAvailable();

    AnalyticsEnvironment env;
    engine::Engine* engine = &deps.engine;
    env.realtime = [engine] { return engine->GetTime().RealtimeSinceStartup(); };
    env.kitInitialized = [] { return Zelvanto::Initialized(); };
    env.debugDevice = [] { return Zelvanto::IsDebugDevice(); };
    env.pendravik = deps.pendravikEvents;
    env.attribution = deps.attribution;
    env.adConfig = [data] { return data ? data->AdConfig() : AdConfig{}; };
    env.sendAdRevenue = [data] { return data ? data->AppFlags().sendAdRevenue : true; };
    engine::Preferences* preferences = &deps.preferences;
    env.userId = [preferences] { return preferences->GetString(SystemLoadTracking::UserIdKey); };
    env.buildInfoAvailable = buildInfo;

    std::shared_ptr<TimeUtils> time = s.time;
    std::string appToken;
    try {
        appToken = CurrentAppMarketConfig().adjustAppToken;
    } catch (...) {
        // Missing settings are the data step's failure to report; attribution stays off.
    }
    AnalyticsServiceDependencies analyticsDeps{
        .threading = s.dispatchQueue,
        .logger = s.logger,
        .preferences = deps.preferences,
        .crashReporter = &deps.crashReporter,
        .adjustAppToken = std::move(appToken),
        .processTime = [time] { return time->GetSecondsSinceProcessStarted(); },
        .environment = std::move(env)};
    // A named empty vector, since a conditional expression cannot take empty braces as its other
    // arm.
    const std::vector<CpaEvent> none;
    auto real = AnalyticsService::Create(data ? data->CpaEvents() : none,
                                         data ? data->CurrentConfigVersion() : std::string(),
                                         data ? data->InitialConfigVersion() : std::string(),
                                         buildInfo ? buildInfoService_->GetBuildInfo()->Id : std::string(),
                                         uaService_, std::move(analyticsDeps));
    // Comes last: if anything above throws, the facade has not been touched and goes on storing
    // events.
    s.analytics->Initialize(real);
}

void Zelvanto::PostInitCheck() {
    if (!Platform().RemoteConfigVersion().empty())
        return;
    // The exception is built but never thrown; it gives the logger an error object as a caught
    // failure would.
    Logger().LogError(
        LoggerOrigin, "Remote config is not set",
        std::make_exception_ptr(ApplicationException("PendravikRemoteConfig version is empty")));
}

engine::Routine Zelvanto::AdsRemoteConfigRoutine() {
    ZelvantoDependencies& deps = *S().deps;
    // Without a client or a host the download is skipped silently.
    if (!deps.http || deps.publisherFunctionsHost.empty())
        co_return;
    const float requestStart = Time().GetSecondsSinceProcessStarted();
    engine::HttpRequest request;
    request.url = deps.publisherFunctionsHost + "/remoteConfig";
    request.timeoutSeconds = AdsRemoteConfigTimeout;
    // Kept as a named local, because the response is read from it after the wait.
    const engine::Task<engine::HttpResponse> sent = deps.http->SendAsync(std::move(request));
    co_await sent;
    const engine::HttpResponse& response = sent.Result();
    if (!response.Succeeded()) {
        Logger().LogError(LoggerOrigin,
                          fmt::format("Remote config download error {0}", FailureName(response.failure)));
        co_return;
    }
    AdsConfig config;
    // A body that cannot be read is logged in the same form as a failed transfer, under the
    // data-processing name.
    if (!ZelvantoUtils::FromJson(response.body, config, "remoteConfig")) {
        Logger().LogError(LoggerOrigin, fmt::format("Remote config download error {0}",
                                                    FailureName(engine::HttpFailure::DataProcessing)));
        co_return;
    }
    // The event spans the request: begun at 3.2 s and answered at 4.0 s, it carries both times. It
    // may come before the analytics step, in which case the facade stores it.
    if (config.timestamp != 0) {
        Analytics().TrackEvent(std::make_shared<SubsystemLoadEvent>(
            "AdsRemoteConfig", std::string(Version), requestStart, Time().GetSecondsSinceProcessStarted(),
            Time().GetSecondsSinceActivityCreation()));
    }
}

}  // namespace kit
