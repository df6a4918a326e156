#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "adapters/ads/NetworkReachability.h"
#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "kit/ads/ApplovinMaxConfig.h"
#include "kit/ads/IAdsLoader.h"
#include "kit/ads/IAdsService.h"
#include "kit/analytics/AdType.h"
#include "kit/core/ILoggerService.h"
#include "kit/core/LifecycleManager.h"

namespace kit {

// Every `cooldown` seconds looks at the interstitial and rewarded slots and reports, once per
// slot, one that is neither ready, loading, waiting to load nor on screen.
class AdLoadWatchdog : public std::enable_shared_from_this<AdLoadWatchdog> {
public:
    static constexpr std::string_view AdLoadWatcherPrefix = "AdLoadWatchdog";
    // A real-time delay that the token can cancel.
    using Delay = std::function<engine::Task<void>(double seconds, engine::CancellationToken token)>;

    // Registers its disposal with the lifecycle manager.
    static std::shared_ptr<AdLoadWatchdog> Create(int cooldown, std::shared_ptr<IReadyAdsService> adsService,
                                                  std::shared_ptr<IAdsLoader> adsLoader,
                                                  std::shared_ptr<ApplovinMaxConfig> config,
                                                  std::shared_ptr<ILoggerService> logger,
                                                  std::shared_ptr<adapters::INetworkReachability> reachability,
                                                  Delay delay, ILifecycleManager* lifecycle);

    // Starts the loop; it runs until Dispose.
    void StartUpdateTask();
    void Dispose();

    const std::vector<AdType>& ReportedAds() const { return _reportedAds; }

    AdLoadWatchdog(int cooldown, std::shared_ptr<IReadyAdsService> adsService, std::shared_ptr<IAdsLoader> adsLoader,
                   std::shared_ptr<ApplovinMaxConfig> config, std::shared_ptr<ILoggerService> logger,
                   std::shared_ptr<adapters::INetworkReachability> reachability, Delay delay);

private:
    static engine::Task<void> UpdateLoop(std::shared_ptr<AdLoadWatchdog> self);
    void CheckInterstitial();
    void CheckRewarded();
    bool Reported(AdType type) const;
    std::string_view InternetStatus() const;

    int _cooldown;
    std::shared_ptr<IReadyAdsService> _adsService;
    std::shared_ptr<IAdsLoader> _adsLoader;
    std::shared_ptr<ApplovinMaxConfig> _config;
    std::shared_ptr<ILoggerService> logger_;
    std::shared_ptr<adapters::INetworkReachability> reachability_;
    Delay delay_;
    engine::CancellationTokenSource _updateTokenSource;
    std::vector<AdType> _reportedAds;
    bool started_ = false;
};

}  // namespace kit
