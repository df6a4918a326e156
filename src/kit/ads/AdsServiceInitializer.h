#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "adapters/ads/AdSdks.h"
#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "kit/ads/AdsService.h"
#include "kit/ads/AdsStartupState.h"
#include "kit/analytics/MaxSdkRecords.h"
#include "kit/core/AppRegistrySettings.h"
#include "kit/core/IServiceInitializer.h"
#include "kit/core/LifecycleManager.h"
#include "kit/core/ZelvantoBaseServices.h"

namespace kit {

class AdLoadWatchdog;
class AppHarbrAdsLoader;
class AmazonAdsLoader;
class ApplovinMaxAdsLoader;
class ApplovinMaxAdsService;
class ApplovinMaxCallbackListener;
class ApplovinMaxConfig;
class RateLimitedAdsService;

// What the ads start-up reads of its surroundings besides the kit's services.
struct AdsEnvironment {
    adapters::AdSdks sdks;
    std::function<float()> processTime;  // seconds since the process started
    std::function<double()> realtime;    // real seconds since the app started
    std::function<bool()> debugDevice;
    std::function<std::string()> advertisingId;
    std::function<std::string()> userId;  // the kit user id
    // A real-time delay that the token can cancel (the watchdog's).
    std::function<engine::Task<void>(double, engine::CancellationToken)> delay;
    ILifecycleManager* lifecycle = nullptr;
    std::shared_ptr<AdsStartupState> state = std::make_shared<AdsStartupState>();
};

struct AdsServiceInitializerContext {
    ZelvantoBaseServices Services;
    std::shared_ptr<kit::AdsService> AdsService;
    kit::AppMarketConfig AppMarketConfig;
    AdsEnvironment Environment;
};

// One running ads stack: what the start-up built, torn down as a whole.
struct AdsStack {
    std::shared_ptr<ApplovinMaxConfig> config;
    std::shared_ptr<ApplovinMaxAdsLoader> maxLoader;
    std::shared_ptr<AmazonAdsLoader> amazonLoader;
    std::shared_ptr<AppHarbrAdsLoader> loader;  // the outermost
    std::shared_ptr<ApplovinMaxAdsService> maxService;
    std::shared_ptr<RateLimitedAdsService> service;
    std::shared_ptr<AdLoadWatchdog> watchdog;
    std::unique_ptr<ApplovinMaxCallbackListener> listener;
    engine::Subscription sdkInitialized;
    std::shared_ptr<bool> bannerRefresh = std::make_shared<bool>(true);

    ~AdsStack();
    void Dispose();
};

// The ads start-up: the ad-quality SDK, the consent flow, then the ads stack and the mediation
// SDK. Its routine ends once the consent flow has reached the ads start. Main thread.
class AdsServiceInitializer : public IServiceInitializer<IAdsService>,
                              public std::enable_shared_from_this<AdsServiceInitializer> {
public:
    static constexpr std::string_view ZERO_IDFA = "00000000-0000-0000-0000-000000000000";

    explicit AdsServiceInitializer(AdsServiceInitializerContext context);
    ~AdsServiceInitializer() override;

    engine::Routine Initialize(std::shared_ptr<IAdsService>& service) override;

    // Drops the stack this start-up built: subscriptions, reload handlers, banner refresh, watchdog.
    void Teardown();

    // Empty, the all-zero identifier, or missing.
    static bool IsEmptyIdfa(const std::string& idfa);
    // The consent the player gave the mediation SDK and hosted analytics; none until decided.
    std::optional<bool> HasUserConsent() const { return hasUserConsent_; }
    const AdsStack* Stack() const { return stack_.get(); }

private:
    engine::Routine DoInitialize();
    void InitAppHarbr();
    void OnAppHarbrInitialized(const std::optional<std::string>& error, float startTime);
    void InitCmp();
    void OnConsentInfoUpdated(const std::optional<adapters::ConsentPlatformError>& error);
    void OnConsentFormDismissed(const std::optional<adapters::ConsentPlatformError>& error);
    void ShowDefaultConsentDialog(std::string reason);
    void SetConsentStatus(bool granted);
    void InitAdsService();
    void InitMaxSdk();
    void OnMaxSdkInitialized(const adapters::MediationSdkConfiguration& configuration);
    void InitMaxSdkAdUnits();
    ConsentStatus CurrentStatus() const;

    ZelvantoBaseServices _services;
    std::shared_ptr<AdsService> _adsService;
    AppMarketConfig _appMarketConfig;
    AdsEnvironment env_;
    bool _cmpComplete = false;
    std::optional<bool> hasUserConsent_;
    double formShownAt_ = 0;
    engine::Subscription appHarbrSubscription_;
    std::unique_ptr<AdsStack> stack_;
};

class AdsServiceInitializerFactory : public IServiceInitializerFactory<IAdsService, AdsServiceInitializerContext> {
public:
    std::shared_ptr<IServiceInitializer<IAdsService>> Create(AdsServiceInitializerContext context) override {
        return std::make_shared<AdsServiceInitializer>(std::move(context));
    }
};

}  // namespace kit
