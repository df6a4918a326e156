/*
 * Brings up ads in one pass: the ad-quality SDK first, then the consent flow, then the loader
 * stack and the mediation SDK. Each consent outcome sets hasUserConsent_ and ends in
 * InitAdsService, directly or through the default dialog; that builds the stack and hands over to
 * InitMaxSdk. DoInitialize polls _cmpComplete, so it returns once consent is settled, while
 * mediation may still be starting. Progress is published in env_.state, and the finished service
 * reaches callers by being swapped into the _adsService facade. SDK callbacks hold weak references
 * and do nothing once the initializer is gone.
 */
#include "kit/ads/AdsServiceInitializer.h"

#include <exception>
#include <stdexcept>

#include <fmt/format.h>

#include "kit/ads/AdLoadWatchdog.h"
#include "kit/ads/AdsServiceConfig.h"
#include "kit/ads/AmazonAdsLoader.h"
#include "kit/ads/AppHarbrAdsLoader.h"
#include "kit/ads/ApplovinMaxAdsLoader.h"
#include "kit/ads/ApplovinMaxAdsService.h"
#include "kit/ads/ApplovinMaxCallbackListener.h"
#include "kit/ads/ApplovinMaxConfig.h"
#include "kit/ads/MediationRecords.h"
#include "kit/ads/RateLimitedAdsService.h"
#include "kit/analytics/AdEvents.h"
#include "kit/analytics/ConsentEvents.h"
#include "kit/analytics/FirebaseEventBuilder.h"
#include "kit/analytics/KitEvents.h"
#include "kit/analytics/SystemLoadTracking.h"
#include "kit/core/ExceptionInfo.h"

namespace kit {

namespace {

constexpr std::string_view kOrigin = AdsServiceConfig::LoggerOrigin;
constexpr std::string_view kKitOrigin = "Zelvanto";
// Seconds between two looks at _cmpComplete in DoInitialize, so the start-up routine ends about
// this long, at most, after consent is settled.
constexpr double kCmpCheckInterval = 0.1;

using adapters::ConsentChoice;
using adapters::ConsentPlatformError;

// Runs then after the dialog, or at once when there is no extension or it returns no valid
// routine. Start-up hangs on that call, because InitAdsService is what sets _cmpComplete.
engine::Routine DefaultDialog(std::shared_ptr<IExtension> extension, std::shared_ptr<ILoggerService> logger,
                              std::string reason, std::function<void()> then) {
    if (extension) {
        logger->Log(kOrigin, "CMP show default dialog : " + reason);
        engine::Routine dialog = extension->ShowDefaultConsentDialog(reason);
        if (dialog.Valid())
            co_await std::move(dialog);
    }
    then();
}

// Waits for Firebase to be ready, since the consent flow can settle first, then applies the one
// answer to four consent kinds alike. A null Sdk() leaves them untouched.
engine::Routine HostedConsent(bool granted) {
    engine::WaitUntil ready{[] { return FirebaseEventBuilder::FirebaseReady(); }};
    co_await std::move(ready);
    if (auto sdk = FirebaseEventBuilder::Sdk()) {
        for (adapters::ConsentKind kind : {adapters::ConsentKind::AdStorage, adapters::ConsentKind::AnalyticsStorage,
                                           adapters::ConsentKind::AdUserData,
                                           adapters::ConsentKind::AdPersonalization})
            sdk->SetConsent(kind, granted);
    }
}

// Reloads the banner at a fixed interval until the stack is disposed. The weak loader keeps this
// routine from prolonging the loader's life, and the shared flag stays readable after the AdsStack
// that made it is gone.
engine::Routine RefreshBannerRoutine(std::weak_ptr<IAdsLoader> loader, std::shared_ptr<bool> running,
                                     float refreshRate) {
    while (*running) {
        // Waits before loading, because InitMaxSdkAdUnits has already issued the first LoadBanner.
        co_await engine::WaitRealSeconds{refreshRate};
        auto l = loader.lock();
        // The stack may have been disposed during the wait, so the flag is read again before the
        // loader is used.
        if (!*running || !l)
            co_return;
        l->LoadBanner();
    }
}

// A comma goes only before entries after the first: names A, B and C give "A,B,C", and an empty
// list gives an empty string.
std::string JoinNames(const std::vector<adapters::MediatedNetwork>& networks) {
    std::string out;
    for (size_t i = 0; i < networks.size(); ++i)
        out += (i ? "," : "") + networks[i].name;
    return out;
}

}  // namespace

// ---- the stack --------------------------------------------------------------------------------

AdsStack::~AdsStack() {
    Dispose();
}

// Stops what can call into the stack before the parts it calls: banner refresh, SDK subscription,
// listener and watchdog go first, then the service, then the loaders from outermost to innermost.
// The shared pointers are kept, so the parts' Dispose runs again when the destructor follows
// Teardown and has to tolerate that. The null checks cover a disabled watchdog and a partly built
// stack.
void AdsStack::Dispose() {
    *bannerRefresh = false;
    sdkInitialized.Reset();
    listener.reset();
    if (watchdog)
        watchdog->Dispose();
    if (maxService)
        maxService->Dispose();
    if (loader)
        loader->Dispose();
    if (amazonLoader)
        amazonLoader->Dispose();
    if (maxLoader)
        maxLoader->Dispose();
}

// ---- start-up ---------------------------------------------------------------------------------

AdsServiceInitializer::AdsServiceInitializer(AdsServiceInitializerContext context)
    : _services(std::move(context.Services)),
      _adsService(std::move(context.AdsService)),
      _appMarketConfig(std::move(context.AppMarketConfig)),
      env_(std::move(context.Environment)) {}

AdsServiceInitializer::~AdsServiceInitializer() = default;

bool AdsServiceInitializer::IsEmptyIdfa(const std::string& idfa) {
    return idfa.empty() || idfa == ZERO_IDFA;
}

// Hands out the facade before start-up has finished, so the caller can hold it at once;
// InitMaxSdkAdUnits later swaps the real service in behind it.
engine::Routine AdsServiceInitializer::Initialize(std::shared_ptr<IAdsService>& service) {
    service = _adsService;
    return DoInitialize();
}

void AdsServiceInitializer::Teardown() {
    appHarbrSubscription_.Reset();
    if (stack_)
        stack_->Dispose();
    stack_.reset();
}

engine::Routine AdsServiceInitializer::DoInitialize() {
    // The routine may outlive the kit's hold on its initializer.
    std::shared_ptr<AdsServiceInitializer> self = shared_from_this();
    AdsStartupState& state = *env_.state;
    // A permanently disabled service skips both consent and mediation. NotRun counts as done in
    // ConsentFinished and MediationSettled, so a waiter on the state is not held up.
    if (_adsService->IsPermanentlyDisabled()) {
        _adsService->DisableAdsService();
        state.consent = AdsStartupState::Consent::NotRun;
        state.mediation = AdsStartupState::Mediation::NotRun;
        co_return;
    }
    state.consent = AdsStartupState::Consent::Pending;
    state.mediation = AdsStartupState::Mediation::Pending;
    // The consent callbacks change members and build the stack without a lock, so this comes
    // before any consent request.
    env_.sdks.consent->SetCallbacksOnMainThread();
    // Not waited for: ad quality reports through its own callback, and its failure does not stop
    // the consent flow.
    InitAppHarbr();
    InitCmp();
    // InitCmp may settle consent within the call or much later from an SDK callback; both ways end
    // in InitAdsService, which sets this flag.
    while (!self->_cmpComplete)
        co_await engine::WaitRealSeconds{kCmpCheckInterval};
}

void AdsServiceInitializer::InitAppHarbr() {
    // Without a data service the defaults of AppHarbrConfig decide whether the SDK starts.
    const AppHarbrConfig appHarbr = _services.Data ? _services.Data->AdConfig().appHarbr : AppHarbrConfig{};
    if (!appHarbr.enabled)
        return;
    const float startTime = env_.processTime();
    adapters::IAdQualitySdk& sdk = *env_.sdks.adQuality;
    std::weak_ptr<AdsServiceInitializer> weak = weak_from_this();
    // Subscribed before Initialize, so that a completion raised during that call is not missed.
    appHarbrSubscription_ = sdk.InitializationComplete().Subscribe(
        [weak, startTime](const std::optional<std::string>& error) {
            if (auto self = weak.lock())
                self->OnAppHarbrInitialized(error, startTime);
        });
    try {
        // Thrown only to reach the catch below: a missing key is logged like an SDK failure, and
        // start-up goes on.
        if (!appHarbr.apiKey || appHarbr.apiKey->empty())
            throw std::invalid_argument("AppHarbr apiKey is null or empty");
        sdk.Initialize(adapters::AdQualityConfig{*appHarbr.apiKey, env_.debugDevice(),
                                                 appHarbr.limitFullscreenAdsInSeconds});
    } catch (...) {
        _services.Logger->LogError(kOrigin, "AppHarbr initialization failed", std::current_exception());
    }
}

void AdsServiceInitializer::OnAppHarbrInitialized(const std::optional<std::string>& error, float startTime) {
    if (error) {
        _services.Logger->LogError(kOrigin, "AppHarbr initialization failed: [" + *error + "]");
        return;
    }
    adapters::IAdQualitySdk& sdk = *env_.sdks.adQuality;
    const AppHarbrConfig appHarbr = _services.Data ? _services.Data->AdConfig().appHarbr : AppHarbrConfig{};
    if (env_.debugDevice() && appHarbr.debuggerEnabled)
        sdk.OpenIntegrationDashboard();
    // startTime was taken before the SDK was asked to start, so the event is measured from there
    // and not from this callback.
    auto loaded = std::make_shared<SubsystemLoadEvent>("AppHarbr", sdk.Version(), startTime);
    // A ProcessTime() of 3.456 is logged as 3.46s and stored under the custom key as 3.
    _services.Logger->Log(kKitOrigin, fmt::format("AppHarbr initialized @ {0:.2f}s", loaded->ProcessTime()));
    _services.Logger->SetCustomKey("AppHarbr", fmt::format("{0:.0f}", loaded->ProcessTime()));
    _services.Analytics->TrackEvent(loaded);
}

ConsentStatus AdsServiceInitializer::CurrentStatus() const {
    // The cast goes by number, so both enums must list their states with the same values; a change
    // in one has to be matched in the other.
    return static_cast<ConsentStatus>(static_cast<int>(env_.sdks.consent->Status()));
}

// Decides where the consent answer comes from. A disabled CMP counts as granted, an empty IDFA
// without enabledForEmptyIdfa counts as declined, and otherwise the platform is asked and
// OnConsentInfoUpdated carries on.
void AdsServiceInitializer::InitCmp() {
    const CmpConfig cmp = _services.Data ? _services.Data->CmpConfig() : CmpConfig{};
    ILoggerService& logger = *_services.Logger;
    if (!cmp.enabled) {
        logger.Log(kOrigin, "CMP disabled");
        _services.Analytics->TrackEvent(std::make_shared<ConsentStatusEvent>(CurrentStatus()));
        // Set before the dialog is queued, because the dialog leads to InitMaxSdk, which reads it.
        // The other consent branches keep the same order.
        hasUserConsent_ = true;
        ShowDefaultConsentDialog("configuration");
        SetConsentStatus(true);
        return;
    }
    logger.Log(kOrigin, "CMP enabled");
    if (IsEmptyIdfa(env_.advertisingId()) && !cmp.enabledForEmptyIdfa) {
        logger.LogWarning(kOrigin, "CMP disabled for an empty IDFA");
        _services.Analytics->TrackEvent(std::make_shared<ConsentStatusEvent>(CurrentStatus()));
        // Nobody was asked, so nothing was granted.
        hasUserConsent_ = false;
        ShowDefaultConsentDialog("empty IDFA");
        SetConsentStatus(false);
        return;
    }
    env_.sdks.consent->InitializeEventExecutor();
    std::weak_ptr<AdsServiceInitializer> weak = weak_from_this();
    env_.sdks.consent->RequestConsentInfoUpdate(false, [weak](const std::optional<ConsentPlatformError>& error) {
        if (auto self = weak.lock())
            self->OnConsentInfoUpdated(error);
    });
}

// Only Required shows the form. Obtained reuses the recorded choice and starts ads directly, while
// an error and the remaining states go through the default dialog.
void AdsServiceInitializer::OnConsentInfoUpdated(const std::optional<ConsentPlatformError>& error) {
    ILoggerService& logger = *_services.Logger;
    IAnalyticsService& analytics = *_services.Analytics;
    if (error) {
        logger.LogWarning(kOrigin, fmt::format("CMP error [{0}/{1}]", error->code, error->message));
        // No form has been shown at this point, so the duration is reported as 0.0.
        analytics.TrackEvent(std::make_shared<ConsentErrorEvent>("generic", error->code, "cmp", 0.0, error->message));
        hasUserConsent_ = false;
        ShowDefaultConsentDialog("form error");
        SetConsentStatus(false);
        return;
    }
    const ConsentStatus status = CurrentStatus();
    logger.Log(kOrigin, "CMP consent status : " + std::string(ConsentStatusName(status)));
    analytics.TrackEvent(std::make_shared<ConsentStatusEvent>(status));
    SystemLoadTracking::HandleConsentStatusUpdate(status);
    switch (status) {
        case ConsentStatus::Required: {
            analytics.TrackEvent(std::make_shared<ConsentShowEvent>("cmp"));
            // Time and state are set before the form is requested, since OnConsentFormDismissed
            // measures from formShownAt_ and could be called within the request.
            formShownAt_ = env_.realtime();
            env_.state->consent = AdsStartupState::Consent::FormShown;
            std::weak_ptr<AdsServiceInitializer> weak = weak_from_this();
            env_.sdks.consent->LoadAndShowConsentFormIfRequired(
                [weak](const std::optional<ConsentPlatformError>& formError) {
                    if (auto self = weak.lock())
                        self->OnConsentFormDismissed(formError);
                });
            return;
        }
        case ConsentStatus::Obtained: {
            // Obtained says only that an answer exists, so the choice itself is read; anything but
            // Granted counts as a refusal.
            const bool granted = env_.sdks.consent->RecordedChoice() == ConsentChoice::Granted;
            hasUserConsent_ = granted;
            InitAdsService();
            SetConsentStatus(granted);
            return;
        }
        case ConsentStatus::NotRequired:
            // No consent is asked for where the law asks for none.
            hasUserConsent_ = true;
            ShowDefaultConsentDialog("form status");
            SetConsentStatus(true);
            return;
        // Takes the same path as NotRequired with the opposite answer: an unknown status is
        // treated as no consent.
        case ConsentStatus::Unknown:
            hasUserConsent_ = false;
            ShowDefaultConsentDialog("form status");
            SetConsentStatus(false);
            return;
    }
}

void AdsServiceInitializer::OnConsentFormDismissed(const std::optional<ConsentPlatformError>& error) {
    // A form shown at 12.0 and closed at 19.5 is reported with a duration of 7.5 seconds.
    const double duration = env_.realtime() - formShownAt_;
    if (!error) {
        // The action reported is the player's answer, not merely that the form closed.
        const bool granted = env_.sdks.consent->RecordedChoice() == ConsentChoice::Granted;
        _services.Logger->Log(kOrigin, granted ? "CMP consent granted" : "CMP consent declined");
        _services.Analytics->TrackEvent(
            std::make_shared<ConsentActionEvent>("cmp", granted ? "grant" : "decline", duration));
        hasUserConsent_ = granted;
        InitAdsService();
        SetConsentStatus(granted);
        return;
    }
    _services.Logger->LogWarning(kOrigin, fmt::format("CMP form error [{0}/{1}]", error->code, error->message));
    _services.Analytics->TrackEvent(
        std::make_shared<ConsentErrorEvent>("form", error->code, "cmp", duration, error->message));
    // A failed form counts as a refusal, yet ads still start. No default dialog follows here,
    // unlike after a failed info request.
    hasUserConsent_ = false;
    InitAdsService();
    SetConsentStatus(false);
}

// Queues the dialog with InitAdsService as its follow-up. The follow-up holds the initializer
// weakly, so a start-up that was dropped in the meantime is not resumed.
void AdsServiceInitializer::ShowDefaultConsentDialog(std::string reason) {
    std::weak_ptr<AdsServiceInitializer> weak = weak_from_this();
    _services.Threading->ExecuteOnMainThread(
        DefaultDialog(_services.Extension, _services.Logger, std::move(reason), [weak] {
            if (auto self = weak.lock())
                self->InitAdsService();
        }));
}

// Queued as a routine of its own, so waiting for Firebase does not delay the ads stack.
void AdsServiceInitializer::SetConsentStatus(bool granted) {
    _services.Threading->ExecuteOnMainThread(HostedConsent(granted));
}

void AdsServiceInitializer::InitAdsService() {
    // Set ahead of the early returns below, so DoInitialize ends even when no stack is built.
    _cmpComplete = true;
    env_.state->consent = AdsStartupState::Consent::Finished;
    if (_adsService->IsInitialized()) {
        _services.Logger->LogWarning(kOrigin, "AdsService already initialized");
        return;
    }
    // A second arrival must not replace a stack that is already running.
    if (stack_)
        return;
    auto stack = std::make_unique<AdsStack>();
    const adapters::AdSdks& sdks = env_.sdks;
    // The stack ends up inside the facade, so it must not own the facade.
    ZelvantoBaseServices services = _services;
    services.Ads = nullptr;
    // Built from the inside out, as each constructor takes the part it wraps. Calls travel the
    // other way: from service to maxService, then through the AppHarbr, Amazon and MAX loaders.
    stack->config = std::make_shared<ApplovinMaxConfig>(services.Data, _appMarketConfig);
    stack->maxLoader = std::make_shared<ApplovinMaxAdsLoader>(services, stack->config, sdks.mediation);
    stack->amazonLoader = std::make_shared<AmazonAdsLoader>(stack->maxLoader, services, stack->config,
                                                            sdks.headerBidding, sdks.mediation, env_.debugDevice());
    stack->loader = std::make_shared<AppHarbrAdsLoader>(stack->amazonLoader, services, stack->config, sdks.adQuality);
    stack->maxService = std::make_shared<ApplovinMaxAdsService>(stack->loader, services, stack->config, sdks.mediation);
    stack->service = std::make_shared<RateLimitedAdsService>(stack->maxService, services, env_.realtime);
    const AdLoadWatchdogConfig watchdog = stack->config->AdConfig().adLoadWatchdog;
    // When disabled, the pointer stays null, which Dispose and InitMaxSdkAdUnits both test for.
    if (watchdog.enabled) {
        stack->watchdog = AdLoadWatchdog::Create(watchdog.cooldown, stack->service, stack->loader, stack->config,
                                                 _services.Logger, sdks.reachability, env_.delay, env_.lifecycle);
    }
    // Stored before InitMaxSdk, which puts the listener and the subscription into stack_ and may
    // reach InitMaxSdkAdUnits within the same call.
    stack_ = std::move(stack);
    InitMaxSdk();
}

void AdsServiceInitializer::InitMaxSdk() {
    adapters::IAdMediationSdk& sdk = *env_.sdks.mediation;
    SystemLoadTracking::ApplovinMaxInitStartTime = env_.processTime();
    // Passed on before Initialize, so the SDK starts with the player's answer; an undecided value
    // counts as no consent.
    sdk.SetHasUserConsent(hasUserConsent_.value_or(false));
    ZelvantoBaseServices services = _services;
    services.Ads = nullptr;
    stack_->listener = ApplovinMaxCallbackListener::Init(std::move(services), env_.sdks.mediation);
    // An SDK that is already running is not initialized again; the ad units are set up right away.
    if (sdk.IsInitialized()) {
        env_.state->mediation = AdsStartupState::Mediation::Initialized;
        InitMaxSdkAdUnits();
        return;
    }
    std::weak_ptr<AdsServiceInitializer> weak = weak_from_this();
    // Subscribed before Initialize, so an answer given during that call is heard.
    stack_->sdkInitialized = sdk.Initialized().Subscribe([weak](const adapters::MediationSdkConfiguration& c) {
        if (auto self = weak.lock())
            self->OnMaxSdkInitialized(c);
    });
    sdk.Initialize();
}

void AdsServiceInitializer::OnMaxSdkInitialized(const adapters::MediationSdkConfiguration& configuration) {
    // Teardown may have dropped the stack before the SDK answered.
    if (!stack_)
        return;
    // Heard once.
    stack_->sdkInitialized.Reset();
    adapters::IAdMediationSdk& sdk = *env_.sdks.mediation;
    ILoggerService& logger = *_services.Logger;
    if (!configuration.isSuccessfullyInitialized) {
        logger.LogError(kOrigin, "MaxSdk initialization failure");
        // Failed still counts as settled for those waiting on the state. ReplaceService is not
        // reached, so the facade keeps the service it had.
        env_.state->mediation = AdsStartupState::Mediation::Failed;
        return;
    }
    env_.state->mediation = AdsStartupState::Mediation::Initialized;
    logger.SetCustomKey("Country", configuration.countryCode);
    MaxSdkConfiguration::CountryCode = configuration.countryCode;
    const std::vector<adapters::MediatedNetwork> networks = sdk.AvailableMediatedNetworks();
    _services.Analytics->TrackEvent(std::make_shared<ApplovinMaxInitEvent>(sdk.Version(), ToNetworkInfos(networks)));
    // Two networks or fewer are reported, three are not. The exception is built only to carry the
    // details to the logger and is not thrown, so start-up goes on with the networks there are.
    if (networks.size() <= 2) {
        logger.LogError(kOrigin, "MaxSdk no networks available",
                        std::make_exception_ptr(ApplicationException(
                            fmt::format("MaxSDK no networks available. SDK version {0}. Networks: {1} {2}",
                                        sdk.Version(), networks.size(), JoinNames(networks)))));
    }
    sdk.SetUserId(env_.userId());
    InitMaxSdkAdUnits();
}

// Sets up the enabled slots, then publishes the service. Within a slot, initialize comes before
// create or load, because the Amazon loader prepares its bid request there and the first create or
// load sends it.
void AdsServiceInitializer::InitMaxSdkAdUnits() {
    AdsStack& stack = *stack_;
    IAdsLoader& loader = *stack.loader;
    const ApplovinMaxConfig& config = *stack.config;
    ILoggerService& logger = *_services.Logger;
    if (config.BannerEnabled()) {
        loader.InitializeBanner();
        loader.CreateBanner();
        if (config.BannerMonitoringEnabled()) {
            // With monitoring on, the kit reloads the banner itself: once now, then after each
            // refresh interval.
            loader.LoadBanner();
            _services.Threading->ExecuteOnMainThread(RefreshBannerRoutine(
                stack.loader, stack.bannerRefresh, static_cast<float>(config.BannerRefreshInterval())));
        }
    } else {
        logger.LogWarning(kOrigin, "AD Banner slot disabled");
    }
    if (config.MrecEnabled()) {
        loader.InitializeMrec();
        loader.CreateMrec();
    } else {
        logger.LogWarning(kOrigin, "AD MREC slot disabled");
    }
    if (config.InterEnabled()) {
        loader.InitializeInterstitial();
        loader.LoadInterstitial();
    } else {
        logger.LogWarning(kOrigin, "AD Interstitial slot disabled");
    }
    if (config.RewardEnabled()) {
        loader.InitializeRewarded();
        loader.LoadRewarded();
    } else {
        logger.LogWarning(kOrigin, "AD Rewarded slot disabled");
    }
    // Swapped in after the slots are initialized, so a call through the facade does not reach a
    // slot ahead of its setup. The watchdog, which works on the same service and loader, starts
    // after that.
    _adsService->ReplaceService(stack.service);
    if (stack.watchdog)
        stack.watchdog->StartUpdateTask();
    if (env_.debugDevice() && config.ShowMediationDebugger())
        env_.sdks.mediation->ShowMediationDebugger();
    auto loaded = std::make_shared<SubsystemLoadEvent>("AppLovinMax", env_.sdks.mediation->Version(),
                                                       SystemLoadTracking::ApplovinMaxInitStartTime);
    logger.Log(kKitOrigin, fmt::format("AppLovin MAX initialized @ {0:.2f}s", loaded->ProcessTime()));
    _services.Analytics->TrackEvent(loaded);
}

}  // namespace kit
