#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "kit/analytics/IAnalyticsService.h"

namespace kit {

// Keeps handlers and events, in their order, until the real service exists. Any thread.
class StoreOnlyAnalyticsService : public IAnalyticsService {
public:
    struct StoredEvent {
        std::type_index type;
        std::shared_ptr<const IAnalyticsEvent> event;
        std::shared_ptr<IAnalyticsEventExtender> extender;
    };

    std::string AdjustAdId() override { return {}; }
    void RegisterEventHandler(std::shared_ptr<IAnalyticsEventHandler> eventHandler) override;
    void TrackEventAs(std::type_index type, std::shared_ptr<const IAnalyticsEvent> e,
                      std::shared_ptr<IAnalyticsEventExtender> eventExtender) override;

    std::vector<std::shared_ptr<IAnalyticsEventHandler>> EventHandlers() const;
    std::vector<StoredEvent> Events() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::shared_ptr<IAnalyticsEventHandler>> handlers_;
    std::vector<StoredEvent> events_;
};

// Zelvanto.Analytics from the first moment of the process: stores until Initialize hands the store
// to the real service, then forwards.
class LazyAnalyticsService : public IAnalyticsService {
public:
    LazyAnalyticsService();

    std::string AdjustAdId() override { return Impl()->AdjustAdId(); }
    void RegisterEventHandler(std::shared_ptr<IAnalyticsEventHandler> eventHandler) override {
        Impl()->RegisterEventHandler(std::move(eventHandler));
    }
    void TrackEventAs(std::type_index type, std::shared_ptr<const IAnalyticsEvent> e,
                      std::shared_ptr<IAnalyticsEventExtender> eventExtender) override {
        Impl()->TrackEventAs(type, std::move(e), std::move(eventExtender));
    }

    // Registers the stored handlers with `real` and replays the stored events, in their order, then
    // forwards to it. A failing registration ends the hand-over and reaches the caller; the facade
    // then keeps storing.
    void Initialize(std::shared_ptr<IAnalyticsService> real);

    // The store while no real service is in place; null afterwards.
    const StoreOnlyAnalyticsService* Store() const;

private:
    std::shared_ptr<IAnalyticsService> Impl() const;

    mutable std::mutex mutex_;
    std::shared_ptr<IAnalyticsService> impl_;
};

}  // namespace kit
