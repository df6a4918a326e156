#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "KitTestSupport.h"
#include "adapters/ads/LocalAdMediationSdk.h"
#include "adapters/ads/LocalAdOverlay.h"
#include "adapters/ads/LocalAdQualitySdk.h"
#include "adapters/ads/LocalConsentPlatform.h"
#include "adapters/ads/LocalHeaderBiddingSdk.h"
#include "adapters/ads/NetworkReachability.h"
#include "kit/ads/AdsServiceInitializer.h"
#include "kit/analytics/IAnalyticsService.h"
#include "kit/core/LoggerService.h"
#include "kit/core/ZelvantoMainThreadDispatcher.h"

namespace adstest {

// Every event tracked, in order.
class RecordingAnalytics : public kit::IAnalyticsService {
public:
    std::string AdjustAdId() override { return {}; }
    void RegisterEventHandler(std::shared_ptr<kit::IAnalyticsEventHandler>) override {}
    void TrackEventAs(std::type_index, std::shared_ptr<const kit::IAnalyticsEvent> e,
                      std::shared_ptr<kit::IAnalyticsEventExtender>) override {
        events.push_back(std::move(e));
    }

    template <typename T>
    std::vector<const T*> Of() const {
        std::vector<const T*> out;
        for (const auto& e : events) {
            if (const T* t = dynamic_cast<const T*>(e.get()))
                out.push_back(t);
        }
        return out;
    }
    template <typename T>
    const T* Last() const {
        const auto all = Of<T>();
        return all.empty() ? nullptr : all.back();
    }
    // Position of the first event of that type; -1 when none.
    template <typename T>
    int IndexOf() const {
        for (size_t i = 0; i < events.size(); ++i) {
            if (dynamic_cast<const T*>(events[i].get()))
                return static_cast<int>(i);
        }
        return -1;
    }

    std::vector<std::shared_ptr<const kit::IAnalyticsEvent>> events;
};

// The kit's data service with a configuration the test sets.
class FakeDataService : public kit::IDataService {
public:
    const std::string& InitialConfigVersion() const override { return version_; }
    const std::string& CurrentConfigVersion() const override { return version_; }
    int SessionSerialNumber() const override { return 1; }
    bool IsFirstGameStart() const override { return false; }
    const kit::AdConfig& AdConfig() const override { return adConfig; }
    const kit::ZelvantoConfig& GameConfig() const override { return gameConfig_; }
    const std::vector<kit::CpaEvent>& CpaEvents() const override { return cpa_; }
    const kit::SessionTracking& SessionTracking() const override { return session_; }
    const kit::CmpConfig& CmpConfig() const override { return cmp; }
    const kit::AppFlags& AppFlags() const override { return flags_; }
    int GenerateNextSessionSerialNumber() override { return 2; }

    kit::AdConfig adConfig;
    kit::CmpConfig cmp;

protected:
    std::shared_ptr<kit::ZelvantoConfig> FindCustomConfig(std::type_index, SectionReader) override { return nullptr; }

private:
    std::string version_;
    kit::ZelvantoConfig gameConfig_;
    std::vector<kit::CpaEvent> cpa_;
    kit::SessionTracking session_;
    kit::AppFlags flags_;
};

// Hosted analytics that keeps the consent it was given.
class ConsentRecordingHosted : public kittest::RecordingHostedAnalytics {
public:
    void SetConsent(adapters::ConsentKind kind, bool granted) override { consent[kind] = granted; }
    std::map<adapters::ConsentKind, bool> consent;
};

// The ads start-up over the local SDKs, on an engine the test steps. Ad units "banner", "inter",
// "rewarded", "mrec"; loads fill in the next frame and full-screen ads stay until closed.
class AdsFixture {
public:
    AdsFixture();
    ~AdsFixture();

    // Header bidding on, with all its slots.
    void EnableHeaderBidding();
    // Runs the start-up routine; false when it had not ended after `frames`.
    bool Start(int frames = 120);
    void Step(int frames = 1);
    void StepSeconds(double seconds) { Step(static_cast<int>(seconds * 60 + 0.5)); }

    kit::AdsServiceInitializerContext Context();
    bool Has(const std::string& line, bool prefix = false) const { return output->Has(line, prefix); }
    // The lines that start with the prefix, in order.
    std::vector<std::string> LinesWith(const std::string& prefix) const;
    // Only the mediation SDK's calls that start with the prefix.
    std::vector<std::string> CallsWith(const std::string& prefix) const;
    // A loaded ad of the format with the network and revenue.
    void Load(adapters::MediationFormat format, const std::string& network, double revenue);

    std::unique_ptr<engine::Engine> engine;
    engine::MemoryFileService files;
    std::unique_ptr<engine::Preferences> preferences;
    std::shared_ptr<kittest::RecordingOutput> output = std::make_shared<kittest::RecordingOutput>();
    std::shared_ptr<kit::LoggerService> logger = std::make_shared<kit::LoggerService>();
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    std::shared_ptr<FakeDataService> data = std::make_shared<FakeDataService>();
    std::shared_ptr<kit::DispatchQueue> queue = std::make_shared<kit::DispatchQueue>();
    std::shared_ptr<ConsentRecordingHosted> hosted = std::make_shared<ConsentRecordingHosted>();
    std::shared_ptr<adapters::LocalAdOverlay> overlay;
    std::shared_ptr<adapters::LocalAdMediationSdk> mediation;
    std::shared_ptr<adapters::LocalHeaderBiddingSdk> headerBidding;
    std::shared_ptr<adapters::LocalAdQualitySdk> adQuality;
    std::shared_ptr<adapters::LocalConsentPlatform> consent;
    std::shared_ptr<adapters::FixedNetworkReachability> reachability;
    std::shared_ptr<kit::AdsService> facade;
    kit::LifecycleManager lifecycle;
    std::shared_ptr<kit::AdsStartupState> state = std::make_shared<kit::AdsStartupState>();
    kit::AppMarketConfig market;
    std::string advertisingId = "ad-id-1";
    bool debugDevice = false;
    std::shared_ptr<kit::AdsServiceInitializer> initializer;

private:
    engine::RoutineHandle routine_;
};

}  // namespace adstest
