#pragma once

#include <string>
#include <typeindex>

namespace kit {

class FirebaseEventBuilder;

// Marker of every analytics event record.
class IAnalyticsEvent {
public:
    virtual ~IAnalyticsEvent() = default;
    // The event's text form, for log lines.
    virtual std::string ToString() const;
};

// Adds a caller's own parameters to the hosted event of one tracked call; they come before the
// handler's own.
class IAnalyticsEventExtender {
public:
    virtual ~IAnalyticsEventExtender() = default;
    virtual FirebaseEventBuilder Extend(FirebaseEventBuilder builder) = 0;
};

// Sends the events of one type to the outlets it serves.
class IAnalyticsEventHandler {
public:
    virtual ~IAnalyticsEventHandler() = default;
    virtual std::type_index EventType() const = 0;
};

}  // namespace kit
