/*
 * Carries tracked events from TrackEventAs through OnMainThread, HandleEvent and UpdateContexts to
 * RunOutlets, and keeps the ad id obtained from the attribution SDK. Events that arrive before the
 * kit is initialized are stored as closures and released in arrival order by the first event that
 * comes after it. queueMutex_ covers the handlers, the queue and the handling of events;
 * adIdMutex_ covers the ad id and the log-once flags. Posted work and SDK callbacks hold only weak
 * pointers, so a shared_ptr must own the service before it tracks anything or starts attribution.
 */
#include "kit/analytics/AnalyticsService.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/Console.h"
#include "engine/data/JsonRecord.h"
#include "engine/io/Preferences.h"
#include "kit/analytics/AdEvents.h"
#include "kit/analytics/FirebaseEventBuilder.h"
#include "kit/analytics/KitEventHandlers.h"
#include "kit/analytics/KitEvents.h"
#include "kit/analytics/LevelEvents.h"
#include "kit/analytics/OutletHandlers.h"
#include "kit/analytics/PendravikEvents.h"
#include "kit/analytics/SystemLoadTracking.h"
#include "kit/core/ExceptionInfo.h"

namespace kit {

namespace {

constexpr std::string_view kOrigin = AnalyticsServiceConfig::LoggerOrigin;

// Set while a kit exception event is handled: an error logged meanwhile must not become another
// exception event, or one failing outlet would feed itself.
thread_local bool t_handlingException = false;

// Scopes nest because the destructor puts back the earlier value rather than clearing the flag.
// The flag is per thread, so exceptions tracked by other threads in the meantime still go through.
struct ExceptionScope {
    explicit ExceptionScope(bool active) : previous(t_handlingException) {
        // A nested scope can raise the flag but not lower it: if an ordinary event is handled
        // inside an exception event, active is false, previous is true, and the flag stays true.
        t_handlingException = previous || active;
    }
    ~ExceptionScope() { t_handlingException = previous; }
    bool previous;
};

}  // namespace

std::shared_ptr<AnalyticsService> AnalyticsService::Create(const std::vector<CpaEvent>& cpaEvents,
                                                           std::string currentConfigVersion,
                                                           std::string initialConfigVersion,
                                                           std::string buildId,
                                                           std::shared_ptr<IUAService> uaService,
                                                           AnalyticsServiceDependencies dependencies) {
    // The object has to exist as a shared_ptr before the steps below. In the constructor
    // weak_from_this would still be empty, and whatever those steps track would be dropped when
    // the weak pointer is locked.
    auto service =
        std::make_shared<AnalyticsService>(std::move(currentConfigVersion), std::move(initialConfigVersion),
                                           std::move(buildId), std::move(uaService), std::move(dependencies));
    // Building this may already track events, for milestones reached earlier or for a bad CPA
    // entry, which is why it takes a finished service and not one under construction.
    service->cpaEventsService_ =
        std::make_unique<CpaEventsService>(*service, service->deps_.preferences, cpaEvents);
    // Two kit handlers for one event type would make RegisterEventHandler throw, and the exception
    // leaves Create.
    for (auto& handler : CreateKitEventHandlers())
        service->RegisterEventHandler(std::move(handler));
    service->StartAttribution();
    service->ReportLoadPhases();
    return service;
}

// deps_ is declared first in the class and so is initialized first. analyticsContext_ therefore
// reads the environment from deps_; the dependencies parameter has been moved from by then.
AnalyticsService::AnalyticsService(std::string currentConfigVersion, std::string initialConfigVersion,
                                   std::string buildId, std::shared_ptr<IUAService> uaService,
                                   AnalyticsServiceDependencies dependencies)
    : deps_(std::move(dependencies)),
      uaService_(std::move(uaService)),
      analyticsContext_(
          GameContext{std::move(currentConfigVersion), std::move(initialConfigVersion), std::move(buildId)},
          deps_.environment) {}

// ---- registration and tracking ----------------------------------------------------------------

void AnalyticsService::RegisterEventHandler(std::shared_ptr<IAnalyticsEventHandler> eventHandler) {
    // A null handler is ignored, whereas a second handler for a type throws and leaves the first
    // one in place.
    if (!eventHandler)
        return;
    std::lock_guard lock(queueMutex_);
    // Read before the pointer is moved into the map below. This type is the key HandleEvent looks
    // up, so it has to equal the type events are tracked under.
    const std::type_index type = eventHandler->EventType();
    if (handlers_.count(type) != 0)
        throw std::invalid_argument(
            fmt::format("Event handler already registered for {0}", ReadableTypeName(type)));
    handlers_.emplace(type, std::move(eventHandler));
}

void AnalyticsService::TrackEventAs(std::type_index type, std::shared_ptr<const IAnalyticsEvent> e,
                                    std::shared_ptr<IAnalyticsEventExtender> eventExtender) {
    if (!e)
        return;
    // The check belongs here, on the calling thread, and not in the posted closure: the flag is
    // thread-local and the scope that set it may be over by the time the closure runs.
    if (t_handlingException && dynamic_cast<const ZelvantoExceptionEvent*>(e.get()))
        return;
    // Weak: the dispatcher's queue must not keep the service (which holds the queue) alive.
    std::weak_ptr<AnalyticsService> weak = weak_from_this();
    // The closure shares ownership of the event and the extender, so the caller may let go of both
    // at once. If the service is gone when the closure runs, the event is dropped.
    deps_.threading->ExecuteOnMainThread([weak, type, e = std::move(e), x = std::move(eventExtender)] {
        if (auto self = weak.lock())
            self->OnMainThread(type, e, x);
    });
}

// Counts only events waiting for initialization; those still in the dispatcher are not included.
size_t AnalyticsService::QueuedEvents() const {
    std::lock_guard lock(queueMutex_);
    return eventsQueue_.size();
}

void AnalyticsService::OnMainThread(std::type_index type, const std::shared_ptr<const IAnalyticsEvent>& e,
                                    const std::shared_ptr<IAnalyticsEventExtender>& extender) {
    // Held while handlers run. The mutex is recursive, so a handler that gets back into the
    // pipeline on this thread does not deadlock, but other threads calling RegisterEventHandler or
    // QueuedEvents wait until the handling is done.
    std::lock_guard lock(queueMutex_);
    // Copies the shared pointers, so a queued event stays alive however long it waits. The raw
    // this is sound because the queue is a member and dies with the service.
    auto handle = [this, type, e, extender] { HandleEvent(type, *e, extender); };
    // Without a kitInitialized function the kit counts as not initialized and events stay queued.
    const bool initialized = deps_.environment.kitInitialized && deps_.environment.kitInitialized();
    if (!initialized) {
        eventsQueue_.push_back(std::move(handle));
        return;
    }
    // Emptying the member first means that an action which re-enters this method finds an empty
    // queue, instead of running the same actions again or changing the deque under the loop. With
    // A and B waiting and C arriving after initialization, the order is A, B, C. Nothing else
    // drains the queue.
    std::deque<std::function<void()>> queued;
    queued.swap(eventsQueue_);
    // Each action on its own: one failure must not drop the rest of the queue.
    for (auto& action : queued)
        Guard("TrackEvent", action);
    Guard("TrackEvent", handle);
}

// Turns an exception from the call into a log entry, so the caller goes on with its next step. The
// what text completes the message: "tracking firebase event" gives "Failure while tracking
// firebase event", while "TrackEvent" has a fixed wording of its own.
void AnalyticsService::Guard(std::string_view what, const std::function<void()>& call) {
    try {
        call();
    } catch (...) {
        const std::string message =
            what == "TrackEvent" ? std::string("TrackEvent error") : "Failure while " + std::string(what);
        deps_.logger->LogError(kOrigin, message, std::current_exception());
    }
}

void AnalyticsService::HandleEvent(std::type_index type, const IAnalyticsEvent& e,
                                   const std::shared_ptr<IAnalyticsEventExtender>& extender) {
    // Covers the outlets as well, so an error that Guard logs for a failing outlet is still inside
    // the scope.
    const ExceptionScope scope(dynamic_cast<const ZelvantoExceptionEvent*>(&e) != nullptr);
    // Runs before the contexts are updated, because a GameStartEvent then overwrites
    // SessionEventId. Events that end in UpdateContexts, and those without a handler, pass through
    // here too.
    analyticsContext_.SessionContext.NextEvent();
    if (!UpdateContexts(e))
        return;
    auto it = handlers_.find(type);
    if (it == handlers_.end()) {
        deps_.logger->LogWarning(kOrigin, fmt::format("No event handler found for [{0}]", e.ToString()));
        return;
    }
    RunOutlets(type, *it->second, e, extender);
}

// Runs before the outlets so that they see the context with this event already applied. The
// branches exclude each other: the first matching cast wins.
bool AnalyticsService::UpdateContexts(const IAnalyticsEvent& e) {
    AnalyticsContext& c = analyticsContext_;
    // The time of handling, so an event that waited in the queue gets the time of its release.
    const double now = c.RealtimeNow();
    if (const auto* ex = dynamic_cast<const ZelvantoExceptionEvent*>(&e)) {
        adapters::ICrashReporter* crash = deps_.crashReporter;
        if (crash && FirebaseEventBuilder::FirebaseReady() && crash->IsCollectionEnabled()) {
            // With both parts present the text is joined: message "Load failed" and a cause of
            // type T with text "timeout" give "Load failed ---> T: timeout". A cause alone is
            // recorded under its own type name, and an event with neither records nothing.
            if (ex->Message) {
                crash->Log("Error [" + *ex->Message + "]");
                std::string message = *ex->Message;
                if (ex->Cause)
                    message += " ---> " + ExceptionTypeName(ex->Cause) + ": " + ExceptionMessage(ex->Cause);
                crash->RecordException("ApplicationException", message, {});
            } else if (ex->Cause) {
                crash->RecordException(ExceptionTypeName(ex->Cause), ExceptionMessage(ex->Cause), {});
            }
        }
    } else if (const auto* start = dynamic_cast<const GameStartEvent*>(&e)) {
        // Set after HandleEvent has called NextEvent, so the game start itself goes out as event 1
        // of its session.
        c.SessionContext.SessionEventId = 1;
        c.SessionContext.SessionId = start->SessionId;
    } else if (const auto* complete = dynamic_cast<const LevelCompleteEvent*>(&e)) {
        // Null for a service constructed directly, since only Create fills it.
        if (cpaEventsService_)
            cpaEventsService_->TrackLevelComplete(complete->LevelContext->LevelNumber);
    } else if (const auto* levelStart = dynamic_cast<const LevelStartEvent*>(&e)) {
        c.ProgressionContext.LevelsStartTime[levelStart->LevelContext->ToKey()] = now;
    } else if (const auto* request = dynamic_cast<const AdRequestEvent*>(&e)) {
        const AdType t = request->AdvertisementType;
        // A new request starts a fresh record for this ad type: the start time is replaced and
        // what the previous ad of the type left behind is cleared, so later events cannot report
        // an old creative or level. Other ad types keep their state.
        c.AdsContext.IncrementAdRequestCount(t);
        c.AdsContext.SetRequestStartTime(t, now);
        c.AdsContext.ClearLoadedAd(t);
        c.AdsContext.ClearCreativeReviewId(t);
        c.AdsContext.ClearAdWatchStartTime(t);
        c.AdsContext.ClearLevelContext(t);
    } else if (const auto* shown = dynamic_cast<const AdShownEvent*>(&e)) {
        const AdType t = shown->AdvertisementType;
        // Only a successful show counts as a CPA impression, but the request id below is stored
        // either way. With the request count of the type at 3, the ad shown is recorded as request
        // 3.
        if (shown->Success && cpaEventsService_)
            cpaEventsService_->TrackAdImpression(t);
        c.AdsContext.SetLastWatchedAdRequestId(t, c.AdsContext.GetRequestCount(t));
    } else if (const auto* review = dynamic_cast<const AdReviewCreativeIdGeneratedEvent*>(&e)) {
        c.AdsContext.SetCreativeReviewId(review->AdType, review->CreativeId);
        // This event only supplies data for later ad events, so it ends here and needs no handler.
        // The level context event below works the same way.
        return false;
    } else if (const auto* level = dynamic_cast<const ShowAdsLevelContextEvent*>(&e)) {
        c.AdsContext.SetLevelContext(level->AdvertisementType, level->LevelContext);
        return false;
    } else if (const auto* adStart = dynamic_cast<const AdStartEvent*>(&e)) {
        c.AdsContext.SetAdWatchStartTime(adStart->AdvertisementType, now);
    } else if (const auto* loaded = dynamic_cast<const AdLoadedEvent*>(&e)) {
        c.AdsContext.SetLoadedAd(loaded->AdvertisementType, loaded->MaxSdkAdInfo);
    }
    return true;
}

// A handler opts into an outlet by also implementing its interface. The type comparison keeps an
// outlet from receiving an event it was not written for, and each outlet has its own Guard, so a
// failure in one does not keep the event from the next.
void AnalyticsService::RunOutlets(std::type_index type, IAnalyticsEventHandler& handler,
                                  const IAnalyticsEvent& e,
                                  const std::shared_ptr<IAnalyticsEventExtender>& extender) {
    const AnalyticsContext& c = analyticsContext_;
    const AnalyticsEnvironment& env = deps_.environment;
    if (env.debugDevice && env.debugDevice()) {
        auto* debug = dynamic_cast<IDebugOutlet*>(&handler);
        if (debug && debug->DebugEventType() == type)
            Guard("tracking debug event", [&] { debug->TrackDebug(e, c); });
    }
    auto* firebase = dynamic_cast<IFirebaseOutlet*>(&handler);
    if (firebase && firebase->FirebaseEventType() == type)
        Guard("tracking firebase event", [&] { firebase->TrackFirebase(e, c, extender); });
    auto* pendravik = dynamic_cast<IPendravikOutlet*>(&handler);
    if (pendravik && pendravik->PendravikEventType() == type)
        Guard("tracking pendravik event", [&] { pendravik->TrackPendravik(e, c); });
    // The SDK is asked only for events that have something for it.
    auto* adjust = dynamic_cast<IAdjustOutlet*>(&handler);
    if (!adjust || adjust->AdjustEventType() != type)
        return;
    if (!env.attribution) {
        // Shares its flag with the disabled case below, so at most one of the two is logged in the
        // life of the service.
        LogOnce(adjustDisabledLogged_, "Adjust disabled");
        return;
    }
    env.attribution->IsEnabled([&](bool enabled) {
        if (!enabled) {
            LogOnce(adjustDisabledLogged_, "Adjust disabled");
            return;
        }
        // The Guard sits inside the callback because that is where TrackAdjust runs.
        Guard("tracking adjust event", [&] { adjust->TrackAdjust(e, c); });
    });
}

// Takes adIdMutex_, which is not recursive, so callers must have released it. The flag is set
// under the lock and the logging done outside, so of several threads arriving together one logs
// and none calls the logger with the lock held.
void AnalyticsService::LogOnce(bool& flag, std::string_view message) {
    {
        std::lock_guard lock(adIdMutex_);
        if (flag)
            return;
        flag = true;
    }
    deps_.logger->LogError(kOrigin, message);
}

// ---- attribution ------------------------------------------------------------------------------

void AnalyticsService::StartAttribution() {
    const std::shared_ptr<adapters::IAttributionSdk>& sdk = deps_.environment.attribution;
    const GameContext& game = analyticsContext_.GameContext;
    if (sdk) {
        // Added before Start, so the parameters are in place when the SDK begins its work.
        sdk->AddGlobalCallbackParameter("config_version_initial", game.InitialConfigVersion);
        sdk->AddGlobalCallbackParameter("config_version_current", game.CurrentConfigVersion);
        sdk->AddGlobalCallbackParameter("session_id",
                                        std::to_string(analyticsContext_.SessionContext.SessionId));
        sdk->AddGlobalCallbackParameter("zelvanto_build_id", game.BuildId);
        sdk->AddGlobalCallbackParameter("zelvanto_user_id",
                                        deps_.preferences.GetString(SystemLoadTracking::UserIdKey));
    }
    // Tested before the SDK pointer, so a missing token is logged even where there is no SDK. Both
    // early returns leave attributionStarted_ false, and AdjustAdId then never asks for an id.
    if (deps_.adjustAppToken.empty()) {
        deps_.logger->LogError(kOrigin, "Adjust token is not defined");
        return;
    }
    if (!sdk)
        return;
    std::weak_ptr<AnalyticsService> weak = weak_from_this();
    adapters::AttributionConfig config;
    config.appToken = deps_.adjustAppToken;
    config.environment = std::string(adapters::IAttributionSdk::kProduction);
    std::shared_ptr<IThreadingService> threading = deps_.threading;
    // The SDK may answer on any thread, while the attribution handler reads the analytics context,
    // so it is posted to the main thread with its own copy of the data. The session callback needs
    // no such step: HandleSessionSuccess locks for itself and posts only the write.
    config.onAttributionChanged = [weak, threading](const adapters::Attribution& attribution) {
        threading->ExecuteOnMainThread([weak, attribution] {
            if (auto self = weak.lock())
                self->HandleAttributionChange(attribution);
        });
    };
    config.onSessionSuccess = [weak](const adapters::AttributionSessionSuccess& success) {
        if (auto self = weak.lock())
            self->HandleSessionSuccess(success);
    };
    sdk->Start(std::move(config));
    // The decision is made under the lock but GetAdid is called after it. If the SDK answered
    // before returning, HandleAdjustAdId would try to take the same non-recursive mutex and
    // deadlock.
    bool request = false;
    {
        std::lock_guard lock(adIdMutex_);
        attributionStarted_ = true;
        // An id saved by an earlier run is used at once and no request is made.
        if (deps_.preferences.HasKey(AdjustAdIdKey)) {
            adjustAdId_ = deps_.preferences.GetString(AdjustAdIdKey);
        } else {
            request = true;
            adIdRequested_ = true;
        }
    }
    if (request) {
        sdk->GetAdid([weak](std::string adId) {
            if (auto self = weak.lock())
                self->HandleAdjustAdId(adId);
        });
    }
    const float processTime = deps_.processTime ? deps_.processTime() : 0.f;
    deps_.logger->Log(kOrigin, fmt::format("Adjust initialized @ {0:.2f}s", processTime));
}

// Does not wait for the SDK. While the id is unknown it starts at most one request at a time and
// returns an empty string; a later call returns the id once an answer has been stored.
std::string AnalyticsService::AdjustAdId() {
    std::shared_ptr<adapters::IAttributionSdk> sdk;
    {
        std::lock_guard lock(adIdMutex_);
        if (!adjustAdId_.empty() || !attributionStarted_ || adIdRequested_)
            return adjustAdId_;
        adIdRequested_ = true;
        sdk = deps_.environment.attribution;
    }
    if (sdk) {
        std::weak_ptr<AnalyticsService> weak = weak_from_this();
        sdk->GetAdid([weak](std::string adId) {
            if (auto self = weak.lock())
                self->HandleAdjustAdId(adId);
        });
    }
    return {};
}

void AnalyticsService::HandleAdjustAdId(const std::string& adId) {
    {
        std::lock_guard lock(adIdMutex_);
        // Cleared for bad answers too, which lets the next AdjustAdId call ask again.
        adIdRequested_ = false;
        // An id that is already known wins over this answer. HandleSessionSuccess differs: with
        // "a1" stored, a session reporting "b2" replaces and saves it, and one reporting "a1"
        // changes nothing.
        if (!adjustAdId_.empty())
            return;
        if (!adId.empty() && adId != "GDPR_Consent")
            adjustAdId_ = adId;
    }
    // Bad answers are logged once each: every hosted event asks again while the id is empty.
    if (adId.empty()) {
        LogOnce(emptyAdIdLogged_, "Adjust ad id is empty");
        return;
    }
    if (adId == "GDPR_Consent") {
        LogOnce(gdprAdIdLogged_, "Adjust ad id is GDPR_Consent");
        return;
    }
    SaveAdjustAdId(adId);
}

void AnalyticsService::HandleSessionSuccess(const adapters::AttributionSessionSuccess& sessionSuccess) {
    const std::string& id = sessionSuccess.adid;
    {
        std::lock_guard lock(adIdMutex_);
        if (id.empty() || id == "GDPR_Consent" || id == adjustAdId_)
            return;
        adjustAdId_ = id;
    }
    SaveAdjustAdId(id);
}

// Posts the write so that preferences are changed on the main thread, whichever thread the SDK
// answered on.
void AnalyticsService::SaveAdjustAdId(const std::string& adId) {
    std::weak_ptr<AnalyticsService> weak = weak_from_this();
    deps_.threading->ExecuteOnMainThread([weak, adId] {
        if (auto self = weak.lock()) {
            self->deps_.preferences.SetString(AdjustAdIdKey, adId);
            self->deps_.preferences.Save();
        }
    });
}

void AnalyticsService::HandleAttributionChange(const adapters::Attribution& a) {
    if (uaService_)
        uaService_->UpdateCampaignType(a);
    const AnalyticsEnvironment& env = deps_.environment;
    if (env.debugDevice && env.debugDevice()) {
        deps_.logger->Log(
            kOrigin,
            "Adjust attribution change network:" + a.network + " campaign:" + a.campaign + " creative:" +
                a.creative + " adgroup:" + a.adgroup + " tracker_token:" + a.trackerToken + " " +
                fmt::format("cost:{0} ", a.costAmount ? fmt::format("{}", *a.costAmount) : std::string()) +
                "currency:" + a.costCurrency);
    }
    // May be empty, in which case this call has also started a request; the change is sent without
    // waiting for the id.
    const std::string adid = AdjustAdId();
    // Both sends share one try block, so if the first throws, conversion_data is skipped as well.
    // The Firebase event has a block of its own and goes out regardless.
    try {
        if (env.pendravik) {
            env.pendravik->SendAttribution(a.network, a.campaign, a.creative, a.trackerToken, adid,
                                           a.adgroup);
            // Filled by position, in the order AttributionInfo declares its fields, which is not
            // the argument order of SendAttribution above. The first seven are all strings, so the
            // compiler would not notice a swap.
            AttributionInfo info{adid,       a.network,      a.campaign,     a.adgroup,
                                 a.creative, a.trackerToken, a.costCurrency, a.costAmount};
            env.pendravik->SendEvent("conversion_data", engine::WriteJson(info));
        }
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        deps_.logger->LogError(
            kOrigin,
            "Failure while sending attribution change to Pendravik [" + ExceptionMessage(error) + "]", error);
    }
    try {
        // Firebase gets 0.0 for an unknown cost, whereas the record above keeps it as an empty
        // optional.
        FirebaseEventBuilder("attribution_change")
            .WithGameContext(analyticsContext_.GameContext)
            .AddParameter("att_network", a.network)
            .AddParameter("att_campaign", a.campaign)
            .AddParameter("att_creative", a.creative)
            .AddParameter("att_adid", adid)
            .AddParameter("att_adgroup", a.adgroup)
            .AddParameter("att_tracker_token", a.trackerToken)
            .AddParameter("cost", a.costAmount.value_or(0.0))
            .AddParameter("currency", a.costCurrency)
            .LogEvent();
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        deps_.logger->LogError(
            kOrigin, "Failure while sending attribution change to Firebase [" + ExceptionMessage(error) + "]",
            error);
    }
}

// ---- start-up timings -------------------------------------------------------------------------

void AnalyticsService::ReportLoadPhases() {
    using S = SystemLoadTracking;
    // Read once, so the four phase events carry the same report time and differ only in their own
    // timings.
    const double now = analyticsContext_.RealtimeNow();
    const struct {
        const char* phase;
        float process;
        float activity;
    } phases[] = {
        {"SubsystemRegistration", S::SubsystemRegistration, S::SubsystemRegistrationActivity},
        {"AfterAssembliesLoaded", S::AfterAssembliesLoaded, S::AfterAssembliesLoadedActivity},
        {"BeforeSplashScreen", S::BeforeSplashScreen, S::BeforeSplashScreenActivity},
        {"RuntimeInitialized", S::RuntimeInitialized, S::RuntimeInitializedActivity},
    };
    for (const auto& p : phases)
        TrackEvent(std::make_shared<EngineLoadEvent>(p.phase, p.process, p.activity, now));
    TrackEvent(std::make_shared<SubsystemLoadEvent>(
        "Pendravik", "", S::PendravikInitStarted, S::PendravikInitialized, S::PendravikInitializedActivity));
}

}  // namespace kit
