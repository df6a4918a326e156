#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "kit/analytics/IAnalyticsEvent.h"

namespace kit {

// Base of the timed kit events: seconds since the process started and since the app's activity
// was created, sampled when the record is made.
class LoadTimeInfoEvent : public IAnalyticsEvent {
public:
    LoadTimeInfoEvent(float processTime, float activityTime)
        : processTime_(processTime), activityTime_(activityTime) {}
    explicit LoadTimeInfoEvent(float processTime) : LoadTimeInfoEvent(processTime, 0) {}

    float ProcessTime() const { return processTime_; }
    float ActivityTime() const { return activityTime_; }

private:
    float processTime_;
    float activityTime_;
};

// A kit subsystem is ready.
class SubsystemLoadEvent : public LoadTimeInfoEvent {
public:
    SubsystemLoadEvent(std::string name, std::string version, float startProcessTime, float finishProcessTime,
                       float finishActivityTime)
        : LoadTimeInfoEvent(finishProcessTime, finishActivityTime),
          SubsystemName(std::move(name)),
          SubsystemVersion(std::move(version)),
          StartProcessTime(startProcessTime) {}

    std::string ToString() const override { return "SubsystemLoadEvent " + SubsystemName; }

    const std::string SubsystemName;
    const std::string SubsystemVersion;
    const float StartProcessTime;
};

class FirstGameStartEvent : public LoadTimeInfoEvent {
public:
    using LoadTimeInfoEvent::LoadTimeInfoEvent;
    std::string ToString() const override { return "FirstGameStartEvent"; }
};

class GameStartEvent : public LoadTimeInfoEvent {
public:
    GameStartEvent(int sessionId, bool isLocalConfig, float processTime, float activityTime)
        : LoadTimeInfoEvent(processTime, activityTime), SessionId(sessionId), IsLocalConfig(isLocalConfig) {}

    std::string ToString() const override { return "GameStartEvent SessionId:" + std::to_string(SessionId); }

    const int SessionId;
    const bool IsLocalConfig;
};

// An error of the kit, logged after start-up or met while setting a service up.
class ZelvantoExceptionEvent : public IAnalyticsEvent {
public:
    ZelvantoExceptionEvent(std::exception_ptr cause, std::optional<std::string> message)
        : Cause(std::move(cause)), Message(std::move(message)) {}

    std::string ToString() const override { return "ZelvantoExceptionEvent " + Message.value_or(""); }

    const std::exception_ptr Cause;
    const std::optional<std::string> Message;
};

}  // namespace kit
