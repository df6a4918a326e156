/*
 * Lets a handler receive events of one concrete type through interfaces that do not name that
 * type. A caller can compare an outlet's event type with the type an event was tracked under, then
 * pass the event as IAnalyticsEvent; the typed template casts it back to T and calls the virtual
 * method the handler implements. The untyped methods are final in the templates, so the reported
 * type and the cast come from the same T.
 */
#pragma once

#include <memory>
#include <typeindex>

#include "kit/analytics/AnalyticsContext.h"
#include "kit/analytics/IAnalyticsEvent.h"

namespace kit {

// The four outlets a handler may serve. Each typed interface has an untyped face, by which the
// service reaches it for an event tracked under that exact type.
class IFirebaseOutlet {
public:
    virtual ~IFirebaseOutlet() = default;
    virtual std::type_index FirebaseEventType() const = 0;
    virtual void TrackFirebase(const IAnalyticsEvent& e, const AnalyticsContext& context,
                               const std::shared_ptr<IAnalyticsEventExtender>& extender) = 0;
};

// Method names differ from outlet to outlet, so one class can implement several outlets without
// one override serving two of them by accident.
class IPendravikOutlet {
public:
    virtual ~IPendravikOutlet() = default;
    virtual std::type_index PendravikEventType() const = 0;
    virtual void TrackPendravik(const IAnalyticsEvent& e, const AnalyticsContext& context) = 0;
};

class IAdjustOutlet {
public:
    virtual ~IAdjustOutlet() = default;
    virtual std::type_index AdjustEventType() const = 0;
    virtual void TrackAdjust(const IAnalyticsEvent& e, const AnalyticsContext& context) = 0;
};

class IDebugOutlet {
public:
    virtual ~IDebugOutlet() = default;
    virtual std::type_index DebugEventType() const = 0;
    virtual void TrackDebug(const IAnalyticsEvent& e, const AnalyticsContext& context) = 0;
};

// A class that derives from this for two types has two IFirebaseOutlet bases, and its conversion
// to IFirebaseOutlet is then ambiguous; one class therefore serves one T per outlet.
template <typename T>
class IFirebaseEventHandler : public IFirebaseOutlet {
public:
    virtual void TrackFirebaseEvent(const T& e, const AnalyticsContext& analyticsContext,
                                    const std::shared_ptr<IAnalyticsEventExtender>& extender) = 0;
    std::type_index FirebaseEventType() const final { return typeid(T); }
    void TrackFirebase(const IAnalyticsEvent& e, const AnalyticsContext& context,
                       const std::shared_ptr<IAnalyticsEventExtender>& extender) final {
        // The reference cast throws std::bad_cast when the event is not a T, so the caller must
        // match FirebaseEventType first.
        TrackFirebaseEvent(dynamic_cast<const T&>(e), context, extender);
    }
};

template <typename T>
class IPendravikEventHandler : public IPendravikOutlet {
public:
    virtual void TrackPendravikEvent(const T& e, const AnalyticsContext& analyticsContext) = 0;
    // typeid(T) names exactly T, so a handler for a base event class does not report the types
    // derived from it.
    std::type_index PendravikEventType() const final { return typeid(T); }
    void TrackPendravik(const IAnalyticsEvent& e, const AnalyticsContext& context) final {
        TrackPendravikEvent(dynamic_cast<const T&>(e), context);
    }
};

template <typename T>
class IAdjustEventHandler : public IAdjustOutlet {
public:
    virtual void TrackAdjustEvent(const T& e, const AnalyticsContext& analyticsContext) = 0;
    std::type_index AdjustEventType() const final { return typeid(T); }
    void TrackAdjust(const IAnalyticsEvent& e, const AnalyticsContext& context) final {
        TrackAdjustEvent(dynamic_cast<const T&>(e), context);
    }
};

template <typename T>
class IDebugEventHandler : public IDebugOutlet {
public:
    virtual void TrackDebugEvent(const T& e, const AnalyticsContext& analyticsContext) = 0;
    std::type_index DebugEventType() const final { return typeid(T); }
    void TrackDebug(const IAnalyticsEvent& e, const AnalyticsContext& context) final {
        TrackDebugEvent(dynamic_cast<const T&>(e), context);
    }
};

// A handler of one event type: EventType is T.
template <typename T>
class AnalyticsEventHandler : public IAnalyticsEventHandler {
public:
    // Final, so a subclass cannot report a type other than T.
    std::type_index EventType() const final { return typeid(T); }
};

}  // namespace kit
