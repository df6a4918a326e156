/*
 * Declares the owner of a set of milestone trackers and the base class those trackers share. The
 * two Track methods take in finished levels and ad impressions, and the trackers, made from the
 * remote events given at construction, report through the analytics service. Service and trackers
 * work on the same preferences, so stored progress outlives a session.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kit/analytics/AdType.h"
#include "kit/core/RemoteGameConfig.h"

namespace engine {
class Preferences;
}

namespace kit {

class IAnalyticsService;

// Turns the remote CPA list into trackers that report milestones to attribution. Milestones with a
// threshold fire once per install; counters and sent flags live in the preferences, saved at once.
// Main thread.
class CpaEventsService {
public:
    // These strings name saved values, so renaming one would lose the progress that installs have
    // already stored.
    static constexpr std::string_view MaxCompletedLevelKey = "CpaEventsService.MaxCompletedLevel";
    static constexpr std::string_view AdImpressionsIntKey = "CpaEventsService.AdImpressionsInt";
    static constexpr std::string_view AdImpressionsRwdKey = "CpaEventsService.AdImpressionsRwd";
    static constexpr std::string_view TrackedKeyPrefix = "AdjustCpaTracker.Events.";

    class CpaEventTracker {
    public:
        CpaEventTracker(IAnalyticsService& analyticsService, engine::Preferences& preferences,
                        std::string eventKey, std::optional<int> targetLimit);
        virtual ~CpaEventTracker() = default;

        // The hooks do nothing by default, so a tracker overrides just what it counts and can be
        // handed the rest without a type test.
        virtual void OnLevelCompleted(int) {}
        virtual void OnAdIntImpression(int) {}
        virtual void OnAdRwdImpression(int) {}

        bool EventTracked() const;
        const std::string& EventKey() const { return eventKey_; }
        bool HasThreshold() const { return targetLimit_.has_value(); }

    protected:
        void TrackWithLimit(int currentValue, std::string_view description);
        void TrackWithoutLimit(std::string_view description);

    private:
        // Held by reference, not owned: both must outlive the tracker.
        IAnalyticsService& analyticsService_;
        engine::Preferences& preferences_;
        std::string eventKey_;
        // Empty means the event has no threshold.
        std::optional<int> targetLimit_;
    };

    CpaEventsService(IAnalyticsService& analyticsService, engine::Preferences& preferences,
                     const std::vector<CpaEvent>& cpaEvents);

    void TrackLevelComplete(int level);
    void TrackAdImpression(AdType adType);

    const std::vector<std::unique_ptr<CpaEventTracker>>& Trackers() const { return eventTrackers_; }

private:
    std::unique_ptr<CpaEventTracker> CreateTracker(const CpaEvent& event);

    IAnalyticsService& analyticsService_;
    engine::Preferences& preferences_;
    std::vector<std::unique_ptr<CpaEventTracker>> eventTrackers_;
};

}  // namespace kit
