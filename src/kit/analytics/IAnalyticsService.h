#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>

#include "kit/analytics/IAnalyticsEvent.h"

namespace kit {

// The kit's analytics as the game and the kit call it. The type an event is tracked under (T of
// TrackEvent) picks its handler; the event's own kind drives the rest.
class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;

    virtual std::string AdjustAdId() = 0;
    virtual void RegisterEventHandler(std::shared_ptr<IAnalyticsEventHandler> eventHandler) = 0;
    virtual void TrackEventAs(std::type_index type, std::shared_ptr<const IAnalyticsEvent> e,
                              std::shared_ptr<IAnalyticsEventExtender> eventExtender) = 0;

    template <typename T>
    void TrackEvent(std::shared_ptr<T> e, std::shared_ptr<IAnalyticsEventExtender> eventExtender = nullptr) {
        static_assert(std::is_base_of_v<IAnalyticsEvent, T>);
        TrackEventAs(typeid(T), std::move(e), std::move(eventExtender));
    }
};

}  // namespace kit
