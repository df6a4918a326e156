#include "kit/analytics/LazyAnalyticsService.h"

namespace kit {

void StoreOnlyAnalyticsService::RegisterEventHandler(std::shared_ptr<IAnalyticsEventHandler> eventHandler) {
    std::lock_guard lock(mutex_);
    handlers_.push_back(std::move(eventHandler));
}

void StoreOnlyAnalyticsService::TrackEventAs(std::type_index type, std::shared_ptr<const IAnalyticsEvent> e,
                                             std::shared_ptr<IAnalyticsEventExtender> eventExtender) {
    std::lock_guard lock(mutex_);
    events_.push_back({type, std::move(e), std::move(eventExtender)});
}

std::vector<std::shared_ptr<IAnalyticsEventHandler>> StoreOnlyAnalyticsService::EventHandlers() const {
    std::lock_guard lock(mutex_);
    return handlers_;
}

std::vector<StoreOnlyAnalyticsService::StoredEvent> StoreOnlyAnalyticsService::Events() const {
    std::lock_guard lock(mutex_);
    return events_;
}

LazyAnalyticsService::LazyAnalyticsService() : impl_(std::make_shared<StoreOnlyAnalyticsService>()) {}

std::shared_ptr<IAnalyticsService> LazyAnalyticsService::Impl() const {
    std::lock_guard lock(mutex_);
    return impl_;
}

void LazyAnalyticsService::Initialize(std::shared_ptr<IAnalyticsService> real) {
    if (!real)
        return;
    auto store = std::dynamic_pointer_cast<StoreOnlyAnalyticsService>(Impl());
    size_t replayed = 0;
    if (store) {
        for (const auto& handler : store->EventHandlers())
            real->RegisterEventHandler(handler);
        for (const auto& stored : store->Events()) {
            real->TrackEventAs(stored.type, stored.event, stored.extender);
            ++replayed;
        }
    }
    {
        std::lock_guard lock(mutex_);
        impl_ = real;
    }
    // Events another thread stored during the replay follow the replayed ones.
    if (store) {
        const auto events = store->Events();
        for (size_t i = replayed; i < events.size(); ++i)
            real->TrackEventAs(events[i].type, events[i].event, events[i].extender);
    }
}

const StoreOnlyAnalyticsService* LazyAnalyticsService::Store() const {
    return dynamic_cast<const StoreOnlyAnalyticsService*>(Impl().get());
}

}  // namespace kit
