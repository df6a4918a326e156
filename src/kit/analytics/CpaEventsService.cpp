/*
 * Turns level completions and ad impressions into CPA events, as configured by a list of
 * milestones. CpaEventsService keeps the running counters in preferences and passes each new value
 * to its trackers, which decide whether to send their event. Trackers with a limit send once and
 * store a flag so that later runs stay silent; the others send at every call. The service must be
 * built with a working analytics service, since its constructor may already track events.
 */
#include "kit/analytics/CpaEventsService.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/Console.h"
#include "engine/io/Preferences.h"
#include "kit/analytics/IAnalyticsService.h"
#include "kit/analytics/KitEvents.h"

namespace kit {

namespace {

using Tracker = CpaEventsService::CpaEventTracker;

// Empty text counts as blank too, as the search then finds nothing.
bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

// Takes the place of a tracker that could not be built. Its fixed key and missing limit pass the
// base constructor's checks, so the replacement is not rejected in turn.
class NoopCpaEventTracker : public Tracker {
public:
    NoopCpaEventTracker(IAnalyticsService& a, engine::Preferences& p) : Tracker(a, p, "noop", std::nullopt) {}
};

class LevelCountCpaEventTracker : public Tracker {
public:
    using Tracker::Tracker;
    void OnLevelCompleted(int maxLevel) override { TrackWithLimit(maxLevel, "Level count"); }
};

class AdIntCountCpaEventTracker : public Tracker {
public:
    using Tracker::Tracker;
    void OnAdIntImpression(int count) override { TrackWithLimit(count, "Interstitial AD impression count"); }
};

class AdRwdCountCpaEventTracker : public Tracker {
public:
    using Tracker::Tracker;
    void OnAdRwdImpression(int count) override { TrackWithLimit(count, "Rewarded AD impression count"); }
};

// Fires for each new highest level and not for replays, because TrackLevelComplete filters those
// out before it calls the trackers.
class LevelCompletedCpaEventTracker : public Tracker {
public:
    using Tracker::Tracker;
    void OnLevelCompleted(int) override { TrackWithoutLimit("Level completed"); }
};

class AdIntImpressionCpaEventTracker : public Tracker {
public:
    using Tracker::Tracker;
    void OnAdIntImpression(int) override { TrackWithoutLimit("Interstitial AD impression"); }
};

class AdRwdImpressionCpaEventTracker : public Tracker {
public:
    using Tracker::Tracker;
    void OnAdRwdImpression(int) override { TrackWithoutLimit("Rewarded AD impression"); }
};

}  // namespace

Tracker::CpaEventTracker(IAnalyticsService& analyticsService, engine::Preferences& preferences,
                         std::string eventKey, std::optional<int> targetLimit)
    : analyticsService_(analyticsService),
      preferences_(preferences),
      eventKey_(std::move(eventKey)),
      targetLimit_(targetLimit) {
    // A throw here reaches the CpaEventsService constructor, which reports it and puts a no-op
    // tracker in the slot.
    if (IsBlank(eventKey_))
        throw std::invalid_argument("Event key is empty");
    // No limit at all is valid; a limit of zero or less would be met before anything had happened.
    if (targetLimit_ && *targetLimit_ <= 0)
        throw std::invalid_argument("targetLimit must be a positive number for event: " + eventKey_);
}

bool Tracker::EventTracked() const {
    return preferences_.GetInt(std::string(TrackedKeyPrefix) + eventKey_) == 1;
}

// Compares with at least, not equal, so a jump past the limit still counts: with a limit of 10,
// level 9 does nothing, 12 sends the event, and 13 is stopped by the stored flag.
void Tracker::TrackWithLimit(int currentValue, std::string_view description) {
    if (EventTracked() || currentValue < *targetLimit_)
        return;
    analyticsService_.TrackEvent(std::make_shared<CpaAnalyticsEvent>(eventKey_));
    // Written after TrackEvent has returned, so if that throws, the milestone stays open for the
    // next call.
    preferences_.SetInt(std::string(TrackedKeyPrefix) + eventKey_, 1);
    preferences_.Save();
    engine::Console::Log(
        fmt::format("[CPA {0}] {1}:{2}/{3}", eventKey_, description, currentValue, *targetLimit_));
}

void Tracker::TrackWithoutLimit(std::string_view description) {
    analyticsService_.TrackEvent(std::make_shared<CpaAnalyticsEvent>(eventKey_));
    engine::Console::Log("[CPA " + eventKey_ + "] " + std::string(description));
}

CpaEventsService::CpaEventsService(IAnalyticsService& analyticsService, engine::Preferences& preferences,
                                   const std::vector<CpaEvent>& cpaEvents)
    : analyticsService_(analyticsService), preferences_(preferences) {
    for (const CpaEvent& event : cpaEvents) {
        try {
            eventTrackers_.push_back(CreateTracker(event));
        } catch (...) {
            // One bad entry costs only its own milestone; the loop goes on with the rest.
            analyticsService_.TrackEvent(std::make_shared<ZelvantoExceptionEvent>(
                std::current_exception(), "Failure while setup CPA event tracker @ " + event.type));
            eventTrackers_.push_back(std::make_unique<NoopCpaEventTracker>(analyticsService_, preferences_));
        }
    }
    const int maxLevel = preferences_.GetInt(MaxCompletedLevelKey);
    const int interstitials = preferences_.GetInt(AdImpressionsIntKey);
    const int rewarded = preferences_.GetInt(AdImpressionsRwdKey);
    // Only milestones with a threshold catch up on the stored counters; the others would fire at
    // every start without anything having happened.
    for (const auto& tracker : eventTrackers_) {
        if (!tracker->HasThreshold())
            continue;
        // Calls all three hooks without asking for the kind of tracker, since each overrides just
        // the one it cares about. A level_count milestone of 20 added when the stored maximum is
        // 25 fires here at once.
        tracker->OnLevelCompleted(maxLevel);
        tracker->OnAdIntImpression(interstitials);
        tracker->OnAdRwdImpression(rewarded);
    }
}

// Types are matched exactly. The last three pass no limit, so a value configured for them is
// ignored.
std::unique_ptr<Tracker> CpaEventsService::CreateTracker(const CpaEvent& e) {
    IAnalyticsService& a = analyticsService_;
    engine::Preferences& p = preferences_;
    if (e.type == "level_count")
        return std::make_unique<LevelCountCpaEventTracker>(a, p, e.eventKey, e.value);
    if (e.type == "ad_int_count")
        return std::make_unique<AdIntCountCpaEventTracker>(a, p, e.eventKey, e.value);
    if (e.type == "ad_rwd_count")
        return std::make_unique<AdRwdCountCpaEventTracker>(a, p, e.eventKey, e.value);
    if (e.type == "level_completed")
        return std::make_unique<LevelCompletedCpaEventTracker>(a, p, e.eventKey, std::nullopt);
    if (e.type == "ad_int_impression")
        return std::make_unique<AdIntImpressionCpaEventTracker>(a, p, e.eventKey, std::nullopt);
    if (e.type == "ad_rwd_impression")
        return std::make_unique<AdRwdImpressionCpaEventTracker>(a, p, e.eventKey, std::nullopt);
    throw std::invalid_argument("Unsupported CPA event type: " + e.type);
}

void CpaEventsService::TrackLevelComplete(int level) {
    // With 7 stored, completing 5 or 7 again ends here, and 8 is saved and passed on.
    if (level <= preferences_.GetInt(MaxCompletedLevelKey))
        return;
    preferences_.SetInt(MaxCompletedLevelKey, level);
    preferences_.Save();
    for (const auto& tracker : eventTrackers_)
        tracker->OnLevelCompleted(level);
}

// Ad types other than rewarded and interstitial are neither counted nor passed on.
void CpaEventsService::TrackAdImpression(AdType adType) {
    std::string_view key;
    if (adType == AdType::Rewarded)
        key = AdImpressionsRwdKey;
    else if (adType == AdType::Interstitial)
        key = AdImpressionsIntKey;
    else
        return;
    const int current = preferences_.GetInt(key);
    // Stops at the largest value, because adding 1 to it would overflow a signed int.
    const int total = current == INT32_MAX ? current : current + 1;
    preferences_.SetInt(key, total);
    preferences_.Save();
    // Trackers get the total including this impression: with 4 stored, the fifth passes 5 and
    // meets a limit of 5.
    for (const auto& tracker : eventTrackers_) {
        if (adType == AdType::Rewarded)
            tracker->OnAdRwdImpression(total);
        else
            tracker->OnAdIntImpression(total);
    }
}

}  // namespace kit
