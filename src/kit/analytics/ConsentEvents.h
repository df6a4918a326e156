/*
 * Plain event records for the steps of a consent flow: status, dialog shown, error and user
 * action, with a parallel set for the Att steps. The constructors move their arguments into const
 * fields, so an event cannot change between being tracked and being handled on the main thread.
 */
#pragma once

#include <string>

#include "kit/analytics/KitEvents.h"
#include "kit/analytics/MaxSdkRecords.h"

namespace kit {

class ConsentStatusEvent : public LoadTimeInfoEvent {
public:
    explicit ConsentStatusEvent(ConsentStatus status) : Status(status) {}
    const ConsentStatus Status;
};

class ConsentShowEvent : public LoadTimeInfoEvent {
public:
    explicit ConsentShowEvent(std::string consentType) : ConsentType(std::move(consentType)) {}
    const std::string ConsentType;
};

// The fields are declared in the order of the constructor's initializer list, which is the order
// they are initialized in.
class ConsentErrorEvent : public LoadTimeInfoEvent {
public:
    ConsentErrorEvent(std::string type, int errorCode, std::string consentType, double duration,
                      std::string message)
        : Type(std::move(type)),
          ErrorCode(errorCode),
          ConsentType(std::move(consentType)),
          Duration(duration),
          Message(std::move(message)) {}
    const std::string Type;
    const int ErrorCode;
    const std::string ConsentType;
    const double Duration;
    const std::string Message;
};

class ConsentActionEvent : public LoadTimeInfoEvent {
public:
    // The first two arguments are both strings, so swapping them compiles without complaint.
    ConsentActionEvent(std::string consentType, std::string action, double duration)
        : ConsentType(std::move(consentType)), Action(std::move(action)), Duration(duration) {}
    const std::string ConsentType;
    const std::string Action;
    const double Duration;
};

class ConsentAttStatusEvent : public LoadTimeInfoEvent {
public:
    explicit ConsentAttStatusEvent(std::string status) : Status(std::move(status)) {}
    const std::string Status;
};

class ConsentAttShowEvent : public LoadTimeInfoEvent {
public:
    explicit ConsentAttShowEvent(std::string consentType) : ConsentType(std::move(consentType)) {}
    const std::string ConsentType;
};

// Has the same fields as ConsentActionEvent but must stay a separate class, because the analytics
// service picks the handler by event type.
class ConsentAttActionEvent : public LoadTimeInfoEvent {
public:
    ConsentAttActionEvent(std::string consentType, std::string action, double duration)
        : ConsentType(std::move(consentType)), Action(std::move(action)), Duration(duration) {}
    const std::string ConsentType;
    const std::string Action;
    const double Duration;
};

}  // namespace kit
