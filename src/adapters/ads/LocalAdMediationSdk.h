#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "adapters/ads/AdMediationSdk.h"
#include "adapters/ads/LocalAdsSettings.h"

namespace engine {
class Engine;
}

namespace adapters {

class LocalAdOverlay;

// The mediation SDK on this machine: starts, loads and fills as its settings say, shows a
// full-screen ad on the overlay for ShowSeconds and then closes it (a rewarded one with its
// reward when GrantReward). Every callback comes in a later frame. Tests drive it through its
// settings and the hooks below. Main thread.
class LocalAdMediationSdk : public IAdMediationSdk {
public:
    LocalAdMediationSdk(engine::Engine& engine, LocalMediationSettings settings,
                        std::shared_ptr<LocalAdOverlay> overlay);

    void SetHasUserConsent(bool consent) override;
    bool HasUserConsent() const override { return hasUserConsent_; }
    bool IsInitialized() const override { return initialized_; }
    engine::Event<const MediationSdkConfiguration&>& Initialized() override { return initializedEvent_; }
    void Initialize() override;
    std::vector<MediatedNetwork> AvailableMediatedNetworks() const override;
    std::string Version() const override { return settings_.Version; }
    void SetUserId(const std::string& userId) override;
    void ShowMediationDebugger() override;
    bool IsTablet() const override { return settings_.Tablet; }

    void CreateBanner(const std::string& adUnit, AdViewPosition position) override;
    void SetBannerBackgroundColor(const std::string& adUnit, Rgba color) override;
    void StopBannerAutoRefresh(const std::string& adUnit) override;
    void LoadBanner(const std::string& adUnit) override;
    void ShowBanner(const std::string& adUnit) override;
    void HideBanner(const std::string& adUnit) override;

    void CreateMRec(const std::string& adUnit, AdViewPosition position) override;
    void ShowMRec(const std::string& adUnit) override;
    void HideMRec(const std::string& adUnit) override;

    void LoadInterstitial(const std::string& adUnit) override { Load(MediationFormat::Interstitial, adUnit); }
    bool IsInterstitialReady(const std::string& adUnit) const override {
        return Ready(MediationFormat::Interstitial, adUnit);
    }
    void ShowInterstitial(const std::string& adUnit, const std::string& placement) override {
        Show(MediationFormat::Interstitial, adUnit, placement);
    }

    void LoadRewardedAd(const std::string& adUnit) override { Load(MediationFormat::Rewarded, adUnit); }
    bool IsRewardedAdReady(const std::string& adUnit) const override {
        return Ready(MediationFormat::Rewarded, adUnit);
    }
    void ShowRewardedAd(const std::string& adUnit, const std::string& placement) override {
        Show(MediationFormat::Rewarded, adUnit, placement);
    }

    void SetLocalExtraParameter(MediationFormat format, const std::string& adUnit, const std::string& key,
                                const std::string& value) override;

    MediationAdEvents& Events(MediationFormat format) override { return events_[static_cast<size_t>(format)]; }

    // Hooks for tests and tools.
    LocalMediationSettings& Settings() { return settings_; }
    // An ad of that unit is loaded now, with this record; raises Loaded.
    void MarkLoaded(MediationFormat format, const std::string& adUnit, MediationAdInfo info);
    // The next show fails to display.
    void FailNextDisplay() { failNextDisplay_ = true; }
    // Closes the full-screen ad on screen; a rewarded one grants its reward first when `reward`.
    void CloseShownAd(bool reward);
    bool ShowingFullScreenAd() const { return showing_.has_value(); }
    bool ViewShown(MediationFormat format, const std::string& adUnit) const;
    bool Loading(MediationFormat format, const std::string& adUnit) const;
    std::optional<std::string> ExtraParameter(MediationFormat format, const std::string& adUnit,
                                              const std::string& key) const;
    const std::string& UserId() const { return userId_; }
    // What was asked of it, one line per call ("LoadInterstitial inter-1", "SetHasUserConsent true").
    const std::vector<std::string>& Calls() const { return calls_; }

private:
    struct Slot {
        bool created = false;
        bool shown = false;
        bool loading = false;
        bool autoRefresh = true;
        AdViewPosition position = AdViewPosition::BottomCenter;
        std::optional<MediationAdInfo> loaded;
        std::map<std::string, std::string> extras;
    };
    struct Showing {
        MediationFormat format;
        std::string adUnit;
        MediationAdInfo info;
        uint64_t serial;
    };

    Slot& SlotOf(MediationFormat format, const std::string& adUnit);
    const Slot* FindSlot(MediationFormat format, const std::string& adUnit) const;
    bool Ready(MediationFormat format, const std::string& adUnit) const;
    void Load(MediationFormat format, const std::string& adUnit);
    void Show(MediationFormat format, const std::string& adUnit, const std::string& placement);
    MediationAdInfo MakeInfo(const std::string& adUnit);
    void Later(double seconds, std::function<void()> action);
    void Call(std::string line) { calls_.push_back(std::move(line)); }

    engine::Engine& engine_;
    LocalMediationSettings settings_;
    std::shared_ptr<LocalAdOverlay> overlay_;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
    bool hasUserConsent_ = false;
    bool initialized_ = false;
    bool initializing_ = false;
    bool failNextDisplay_ = false;
    std::string userId_;
    engine::Event<const MediationSdkConfiguration&> initializedEvent_;
    std::array<MediationAdEvents, 4> events_;
    std::map<std::pair<MediationFormat, std::string>, Slot> slots_;
    std::optional<Showing> showing_;
    uint64_t serial_ = 0;
    std::vector<std::string> calls_;
};

}  // namespace adapters
