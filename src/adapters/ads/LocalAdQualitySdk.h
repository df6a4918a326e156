/*
 * Declares an ad-quality SDK whose results come from its settings and from test hooks. Callers
 * subscribe to the events, then call Initialize, whose outcome arrives later through
 * InitializationComplete. Incidents take a separate path: a test builds one with Incident and
 * passes it to a report hook, which raises the matching event.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "adapters/ads/AdQualitySdk.h"
#include "adapters/ads/LocalAdsSettings.h"

namespace engine {
class Engine;
}

namespace adapters {

// The ad-quality SDK on this machine: its start completes after InitializeSeconds (with
// InitializeError when set); it blocks nothing by itself: tests report incidents. Main thread.
class LocalAdQualitySdk : public IAdQualitySdk {
public:
    LocalAdQualitySdk(engine::Engine& engine, LocalAdQualitySettings settings);

    engine::Event<const std::optional<std::string>&>& InitializationComplete() override { return complete_; }
    void Initialize(const AdQualityConfig& config) override;
    std::string Version() const override { return settings_.Version; }
    void OpenIntegrationDashboard() override { dashboardOpened_ = true; }
    void WatchBanner(const std::string& adUnit, const std::string& positionName) override;
    void WatchInterstitial(const std::string& adUnit) override;
    void WatchRewarded(const std::string& adUnit) override;
    engine::Event<const AdQualityIncident&>& Blocked() override { return blocked_; }
    engine::Event<const AdQualityIncident&>& Analyzed() override { return analyzed_; }

    // "BANNER", "INTERSTITIAL", "REWARDED".
    static std::string FormatName(AdQualityFormat format);
    // Fills the format name from the format, so the two agree in each incident built here.
    static AdQualityIncident Incident(AdQualityFormat format, std::string network, std::string creative,
                                      std::string adUnit, std::vector<std::string> reasons = {});

    // Hooks for tests and tools.
    LocalAdQualitySettings& Settings() { return settings_; }
    // Raises the event directly, without checking that the unit is watched or that Initialize was
    // called.
    void ReportBlocked(const AdQualityIncident& incident) { blocked_.Raise(incident); }
    void ReportAnalyzed(const AdQualityIncident& incident) { analyzed_.Raise(incident); }
    // Empty until Initialize has accepted a configuration; a later accepted call replaces it.
    const std::optional<AdQualityConfig>& Config() const { return config_; }
    bool DashboardOpened() const { return dashboardOpened_; }
    // "Banner unit BottomCenter", "Interstitial unit", "Rewarded unit".
    const std::vector<std::string>& Watched() const { return watched_; }

private:
    engine::Engine& engine_;
    LocalAdQualitySettings settings_;
    // A lifetime token: its number is never used. Timers hold it weakly, and it expires with this
    // object, which cancels their pending callbacks.
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
    engine::Event<const std::optional<std::string>&> complete_;
    engine::Event<const AdQualityIncident&> blocked_;
    engine::Event<const AdQualityIncident&> analyzed_;
    std::optional<AdQualityConfig> config_;
    bool dashboardOpened_ = false;
    // Kept in call order, with repeated requests for a unit listed again.
    std::vector<std::string> watched_;
};

}  // namespace adapters
