#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "adapters/attribution/AttributionSdk.h"
#include "adapters/backend/CrashReporter.h"
#include "kit/analytics/AnalyticsContext.h"
#include "kit/analytics/CpaEventsService.h"
#include "kit/analytics/IAnalyticsService.h"
#include "kit/analytics/UAService.h"
#include "kit/core/ILoggerService.h"
#include "kit/core/IThreadingService.h"

namespace engine {
class Preferences;
}

namespace kit {

struct AnalyticsServiceConfig {
    static constexpr std::string_view LoggerOrigin = "AnalyticsService";
};

// What the real service needs beside its constructor arguments. Everything here outlives it.
struct AnalyticsServiceDependencies {
    std::shared_ptr<IThreadingService> threading;
    std::shared_ptr<ILoggerService> logger;
    engine::Preferences& preferences;
    adapters::ICrashReporter* crashReporter = nullptr;
    std::string adjustAppToken;
    std::function<float()> processTime;
    AnalyticsEnvironment environment;
};

// The record the studio platform's "conversion_data" event carries.
struct AttributionInfo {
    std::string adid, network, campaign, adgroup, creative, trackerToken, currency;
    std::optional<double> cost;
    template <class V>
    void Visit(V& v) {
        v("adid", adid);
        v("network", network);
        v("campaign", campaign);
        v("adgroup", adgroup);
        v("creative", creative);
        v("trackerToken", trackerToken);
        v("currency", currency);
        v("cost", cost);
    }
};

// The kit's analytics pipeline. TrackEvent may be called on any thread and only posts to the main
// thread; there every event waits in the queue until the kit is initialized, then updates the
// contexts and goes through its one handler to the debug, hosted, platform and attribution outlets.
class AnalyticsService : public IAnalyticsService, public std::enable_shared_from_this<AnalyticsService> {
public:
    static constexpr std::string_view AdjustAdIdKey = "zelvanto_saved_adjust_id";

    // Made, with the kit's handlers registered, attribution started and the load phases reported.
    static std::shared_ptr<AnalyticsService> Create(const std::vector<CpaEvent>& cpaEvents,
                                                    std::string currentConfigVersion,
                                                    std::string initialConfigVersion, std::string buildId,
                                                    std::shared_ptr<IUAService> uaService,
                                                    AnalyticsServiceDependencies dependencies);

    AnalyticsService(std::string currentConfigVersion, std::string initialConfigVersion, std::string buildId,
                     std::shared_ptr<IUAService> uaService, AnalyticsServiceDependencies dependencies);

    std::string AdjustAdId() override;
    // Throws std::invalid_argument "Event handler already registered for {0}" for a second handler of a type.
    void RegisterEventHandler(std::shared_ptr<IAnalyticsEventHandler> eventHandler) override;
    void TrackEventAs(std::type_index type, std::shared_ptr<const IAnalyticsEvent> e,
                      std::shared_ptr<IAnalyticsEventExtender> eventExtender) override;

    // The attribution SDK's answers; any thread.
    void HandleAdjustAdId(const std::string& adId);
    void HandleSessionSuccess(const adapters::AttributionSessionSuccess& sessionSuccess);
    void HandleAttributionChange(const adapters::Attribution& attribution);

    const AnalyticsContext& Context() const { return analyticsContext_; }
    size_t QueuedEvents() const;

private:
    void StartAttribution();
    void ReportLoadPhases();
    void OnMainThread(std::type_index type, const std::shared_ptr<const IAnalyticsEvent>& e,
                      const std::shared_ptr<IAnalyticsEventExtender>& extender);
    void HandleEvent(std::type_index type, const IAnalyticsEvent& e,
                     const std::shared_ptr<IAnalyticsEventExtender>& extender);
    // False when the event is consumed by its context update.
    bool UpdateContexts(const IAnalyticsEvent& e);
    void RunOutlets(std::type_index type, IAnalyticsEventHandler& handler, const IAnalyticsEvent& e,
                    const std::shared_ptr<IAnalyticsEventExtender>& extender);
    void Guard(std::string_view what, const std::function<void()>& call);
    void SaveAdjustAdId(const std::string& adId);
    void LogOnce(bool& flag, std::string_view message);

    AnalyticsServiceDependencies deps_;
    std::shared_ptr<IUAService> uaService_;
    AnalyticsContext analyticsContext_;
    std::unique_ptr<CpaEventsService> cpaEventsService_;
    std::unordered_map<std::type_index, std::shared_ptr<IAnalyticsEventHandler>> handlers_;

    mutable std::recursive_mutex queueMutex_;  // the pipeline's lock
    std::deque<std::function<void()>> eventsQueue_;

    mutable std::mutex adIdMutex_;
    std::string adjustAdId_;
    bool attributionStarted_ = false;
    bool adIdRequested_ = false;
    bool adjustDisabledLogged_ = false;
    bool emptyAdIdLogged_ = false;
    bool gdprAdIdLogged_ = false;

    friend class AnalyticsServiceTestAccess;
};

}  // namespace kit
