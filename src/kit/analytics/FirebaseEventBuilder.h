#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "adapters/analytics/HostedAnalytics.h"
#include "kit/analytics/AdType.h"
#include "kit/analytics/AnalyticsContext.h"
#include "kit/analytics/MaxSdkRecords.h"

namespace kit {

class IAnalyticsEventExtender;
class LoadTimeInfoEvent;
struct LevelProgress;

// One hosted event waiting for the SDK.
struct FirebaseEvent {
    std::string Name;
    std::vector<adapters::AnalyticsParameter> Parameters;
};

// Builds one hosted-analytics event: a name, ordered typed parameters, then LogEvent. Events logged
// before the SDK is ready wait in a locked queue and leave, in order, ahead of the first event
// logged after it.
class FirebaseEventBuilder {
public:
    static constexpr size_t MaxTextLength = 100;  // in UTF-16 units
    static constexpr std::string_view EngineVersion = "anvil-1.0";

    explicit FirebaseEventBuilder(std::string eventName) : eventName_(std::move(eventName)) {}

    // A builder for the name, passed first through the extender when one is given.
    static FirebaseEventBuilder Handle(std::string eventName,
                                       const std::shared_ptr<IAnalyticsEventExtender>& extender);

    // Any thread.
    static bool FirebaseReady();
    static void SetFirebaseReady(bool ready);
    static void SetSdk(std::shared_ptr<adapters::IHostedAnalytics> sdk);
    static std::shared_ptr<adapters::IHostedAnalytics> Sdk();
    // The device's language, for WithLocaleInfo.
    static void SetOsLanguageSource(std::function<std::string()> source);
    static std::vector<FirebaseEvent> QueuedEvents();
    static void ResetStaticState();

    // Sends, or queues while the SDK is not ready. An SDK failure reaches the caller.
    void LogEvent();

    FirebaseEventBuilder& AddParameter(std::string name, std::string_view value);
    FirebaseEventBuilder& AddParameter(std::string name, const char* value) {
        return AddParameter(std::move(name), std::string_view(value ? value : ""));
    }
    FirebaseEventBuilder& AddParameter(std::string name, const std::string& value) {
        return AddParameter(std::move(name), std::string_view(value));
    }
    FirebaseEventBuilder& AddParameter(std::string name, double value);
    FirebaseEventBuilder& AddParameter(std::string name, int64_t value);
    FirebaseEventBuilder& AddParameter(std::string name, int value) {
        return AddParameter(std::move(name), static_cast<int64_t>(value));
    }
    FirebaseEventBuilder& AddParameter(std::string name, bool value);

    FirebaseEventBuilder& WithGameContext(const GameContext& gameContext);
    FirebaseEventBuilder& WithSessionContext(const SessionContext& sessionContext);
    FirebaseEventBuilder& WithLevelContext(const LevelContext& levelContext);
    FirebaseEventBuilder& WithEngineVersion();
    FirebaseEventBuilder& WithLocaleInfo();
    // A missing status adds the parameter without a value (empty text).
    FirebaseEventBuilder& ConsentInfo(const std::optional<std::string>& cmpStatus,
                                      std::string_view attStatus);
    FirebaseEventBuilder& OnLevel(std::optional<int> level);
    FirebaseEventBuilder& WithProgress(const std::optional<LevelProgress>& progress);
    FirebaseEventBuilder& WithFailReason(const std::optional<std::string>& reason);
    FirebaseEventBuilder& LoadTimeInfo(const LoadTimeInfoEvent& timedEvent);
    FirebaseEventBuilder& AdInfo(const MaxSdkAdInfo* adInfo, std::string_view creativeReviewId);
    FirebaseEventBuilder& AdExperiment(const MaxSdkAdInfo* adInfo);
    FirebaseEventBuilder& AdRequestId(int requestId);
    FirebaseEventBuilder& AdLoadTime(double seconds);
    FirebaseEventBuilder& AdShowTime(double seconds);
    FirebaseEventBuilder& ADPlatform();
    FirebaseEventBuilder& AdFormat(AdType adType);
    FirebaseEventBuilder& Placement(std::string_view placementId);

    const std::string& EventName() const { return eventName_; }
    const std::vector<adapters::AnalyticsParameter>& Parameters() const { return parameters_; }

    // The text cut to `maxUnits` UTF-16 units, on a code-point boundary.
    static std::string CutText(std::string_view text, size_t maxUnits = MaxTextLength);
    // The engine's name of a language code ("en" gives "English"); "Unknown" for others.
    static std::string_view EngineLanguageName(std::string_view code);

private:
    std::string eventName_;
    std::vector<adapters::AnalyticsParameter> parameters_;
};

}  // namespace kit
