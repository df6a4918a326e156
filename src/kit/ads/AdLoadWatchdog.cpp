/*
 * Runs a background loop that waits, then checks the interstitial and rewarded slots and logs an
 * error for a stalled one. StartUpdateTask launches UpdateLoop, which ends once Dispose cancels
 * the token. The checks share _reportedAds, whose entries are not removed here, so a slot that
 * recovers and stalls again is not logged a second time. Config, loader, ads service and logger
 * are used without a null check and must be set; reachability may be null.
 */
#include "kit/ads/AdLoadWatchdog.h"

#include <algorithm>
#include <exception>

#include <fmt/format.h>

#include "engine/async/TaskState.h"

namespace kit {

AdLoadWatchdog::AdLoadWatchdog(int cooldown, std::shared_ptr<IReadyAdsService> adsService,
                               std::shared_ptr<IAdsLoader> adsLoader, std::shared_ptr<ApplovinMaxConfig> config,
                               std::shared_ptr<ILoggerService> logger,
                               std::shared_ptr<adapters::INetworkReachability> reachability, Delay delay)
    : _cooldown(cooldown),
      _adsService(std::move(adsService)),
      _adsLoader(std::move(adsLoader)),
      _config(std::move(config)),
      logger_(std::move(logger)),
      reachability_(std::move(reachability)),
      delay_(std::move(delay)) {}

std::shared_ptr<AdLoadWatchdog> AdLoadWatchdog::Create(int cooldown, std::shared_ptr<IReadyAdsService> adsService,
                                                       std::shared_ptr<IAdsLoader> adsLoader,
                                                       std::shared_ptr<ApplovinMaxConfig> config,
                                                       std::shared_ptr<ILoggerService> logger,
                                                       std::shared_ptr<adapters::INetworkReachability> reachability,
                                                       Delay delay, ILifecycleManager* lifecycle) {
    auto watchdog = std::make_shared<AdLoadWatchdog>(cooldown, std::move(adsService), std::move(adsLoader),
                                                     std::move(config), std::move(logger), std::move(reachability),
                                                     std::move(delay));
    // The lifecycle manager gets a weak pointer, so its registration does not keep the watchdog
    // alive. With a null manager, the caller has to call Dispose to end the loop.
    if (lifecycle) {
        std::weak_ptr<AdLoadWatchdog> weak = watchdog;
        lifecycle->AddDisposable([weak] {
            if (auto w = weak.lock())
                w->Dispose();
        });
    }
    return watchdog;
}

void AdLoadWatchdog::StartUpdateTask() {
    // A second start would run two loops over the same state, and a disposed watchdog cannot be
    // started again because its token stays cancelled.
    if (started_ || _updateTokenSource.IsCancellationRequested())
        return;
    started_ = true;
    // shared_from_this needs an object already owned by a shared_ptr, which Create provides.
    UpdateLoop(shared_from_this());
}

void AdLoadWatchdog::Dispose() {
    _updateTokenSource.Cancel();
}

// `self` is taken by value, so the coroutine's frame owns a reference and the watchdog outlives
// its callers until the loop ends.
engine::Task<void> AdLoadWatchdog::UpdateLoop(std::shared_ptr<AdLoadWatchdog> self) {
    const engine::CancellationToken token = self->_updateTokenSource.Token();
    while (!token.IsCancellationRequested()) {
        try {
            // The wait comes first: with a cooldown of 30 the first check runs 30 seconds after
            // the start, which gives loading time to begin.
            co_await self->delay_(self->_cooldown, token);
            self->CheckInterstitial();
            self->CheckRewarded();
        } catch (const engine::OperationCanceled&) {
            // Cancellation is the normal way out, so it is caught ahead of the general handler and
            // not logged.
            co_return;
        } catch (const std::exception& e) {
            // Another exception costs the rest of this pass, and the loop goes on to the next
            // wait. If the interstitial check throws, the rewarded one is skipped until then.
            self->logger_->LogError(fmt::format("[{0}] exception in update task ", AdLoadWatcherPrefix), e.what());
        }
    }
}

bool AdLoadWatchdog::Reported(AdType type) const {
    return std::find(_reportedAds.begin(), _reportedAds.end(), type) != _reportedAds.end();
}

std::string_view AdLoadWatchdog::InternetStatus() const {
    // Without a reachability source the log says not reachable, which then means unknown.
    return adapters::NetworkReachabilityName(reachability_ ? reachability_->Current()
                                                           : adapters::NetworkReachability::NotReachable);
}

void AdLoadWatchdog::CheckInterstitial() {
    // The watch count covers both formats, so a rewarded ad on screen also holds back the
    // interstitial report.
    if (!_config->InterEnabled() || Reported(AdType::Interstitial) || _adsLoader->IsLoadingInterstitial() ||
        _adsLoader->IsWaitingToStartLoadInterstitial() || _adsLoader->Context().IsWatchingAd() ||
        _adsService->IsInterstitialReady())
        return;
    logger_->LogError(AdLoadWatcherPrefix,
                      fmt::format("Interstitial not ready but not loading or showing, internet status [{0}]",
                                  InternetStatus()));
    // Recorded after logging, so a report whose logging throws is tried again on the next pass.
    _reportedAds.push_back(AdType::Interstitial);
}

void AdLoadWatchdog::CheckRewarded() {
    if (!_config->RewardEnabled() || Reported(AdType::Rewarded) || _adsLoader->IsLoadingRewarded() ||
        _adsLoader->IsWaitingToStartLoadRewarded() || _adsLoader->Context().IsWatchingAd() ||
        _adsService->IsRewardedAdReady())
        return;
    logger_->LogError(AdLoadWatcherPrefix,
                      fmt::format("Rewarded not ready but not loading or showing, internet status [{0}]",
                                  InternetStatus()));
    _reportedAds.push_back(AdType::Rewarded);
}

}  // namespace kit
