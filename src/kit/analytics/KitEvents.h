#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "kit/analytics/IAnalyticsEvent.h"

namespace kit {

class FirebaseEventBuilder;

class ILoadTimeInfoEvent {
public:
    virtual ~ILoadTimeInfoEvent() = default;
    virtual FirebaseEventBuilder& AddLoadTimeInfo(FirebaseEventBuilder& builder) const = 0;
};

// Base of the timed kit events: seconds since the process started and since the app's activity
// was created, sampled when the record is made.
class LoadTimeInfoEvent : public IAnalyticsEvent, public ILoadTimeInfoEvent {
public:
    // Both times sampled now; 0 while the kit is not installed.
    LoadTimeInfoEvent();
    LoadTimeInfoEvent(float processTime, float activityTime)
        : processTime_(processTime), activityTime_(activityTime) {}
    explicit LoadTimeInfoEvent(float processTime) : LoadTimeInfoEvent(processTime, 0) {}

    float ProcessTime() const { return processTime_; }
    float ActivityTime() const { return activityTime_; }

    // The doubles "process_time" and "activity_time".
    FirebaseEventBuilder& AddLoadTimeInfo(FirebaseEventBuilder& builder) const override;

private:
    float processTime_;
    float activityTime_;
};

// A kit subsystem is ready.
class SubsystemLoadEvent : public LoadTimeInfoEvent {
public:
    // Finished now.
    SubsystemLoadEvent(std::string name, std::string version, float startProcessTime)
        : SubsystemName(std::move(name)),
          SubsystemVersion(std::move(version)),
          StartProcessTime(startProcessTime) {}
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
    GameStartEvent(int sessionId, bool isLocalConfig) : SessionId(sessionId), IsLocalConfig(isLocalConfig) {}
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

    // The one handler of this event.
    static std::shared_ptr<IAnalyticsEventHandler> Handler();

    const std::exception_ptr Cause;
    const std::optional<std::string> Message;
};

// One engine load phase before the first scene.
class EngineLoadEvent : public LoadTimeInfoEvent {
public:
    EngineLoadEvent(std::string phase, float processTime, float activityTime, double engineTime)
        : LoadTimeInfoEvent(processTime, activityTime), Phase(std::move(phase)), EngineTime(engineTime) {}

    std::string ToString() const override { return "EngineLoadEvent " + Phase; }

    const std::string Phase;
    const double EngineTime;
};

// The remote configuration's version differs from the last one seen.
class AppConfigUpdateEvent : public IAnalyticsEvent {
public:
    explicit AppConfigUpdateEvent(std::string previousVersion)
        : PreviousVersion(std::move(previousVersion)) {}
    std::string ToString() const override { return "AppConfigUpdateEvent " + PreviousVersion; }
    const std::string PreviousVersion;
};

// A CPA milestone, sent to attribution by its token.
class CpaAnalyticsEvent : public IAnalyticsEvent {
public:
    explicit CpaAnalyticsEvent(std::string eventKey) : EventKey(std::move(eventKey)) {}
    std::string ToString() const override { return "CpaAnalyticsEvent " + EventKey; }
    static std::shared_ptr<IAnalyticsEventHandler> Handler();
    const std::string EventKey;
};

class FirebaseExceptionEvent : public LoadTimeInfoEvent {
public:
    explicit FirebaseExceptionEvent(std::string message) : Message(std::move(message)) {}
    std::string ToString() const override { return "FirebaseExceptionEvent " + Message; }
    const std::string Message;
};

}  // namespace kit
