#pragma once

#include <string>
#include <typeindex>

namespace kit {

// Marker of every analytics event record.
class IAnalyticsEvent {
public:
    virtual ~IAnalyticsEvent() = default;
    // The event's text form, for log lines.
    virtual std::string ToString() const;
};

// Adds a caller's own parameters to the hosted event of one tracked call; the hosted-analytics
// builder gives it its operation.
class IAnalyticsEventExtender {
public:
    virtual ~IAnalyticsEventExtender() = default;
};

// Sends the events of one type to the outlets it serves.
class IAnalyticsEventHandler {
public:
    virtual ~IAnalyticsEventHandler() = default;
    virtual std::type_index EventType() const = 0;
};

}  // namespace kit
