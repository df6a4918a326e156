/*
 * Turns the kit's typed events into calls on four outlets: hosted analytics through
 * FirebaseEventBuilder, the Pendravik sink, the attribution SDK and the debug console. One handler
 * class serves one event type, and the outlet interfaces it implements decide where that event
 * goes. The handlers have no fields; what they add to an event comes from the AnalyticsContext
 * passed in and a few kit-wide statics, read at the moment of the call, so the context must be up
 * to date before an event is tracked. CreateKitEventHandlers hands out the full set, and two
 * handlers can also be fetched from their events.
 */
#include "kit/analytics/KitEventHandlers.h"

#include <fmt/format.h>

#include "adapters/attribution/AttributionSdk.h"
#include "engine/core/Console.h"
#include "engine/data/JsonRecord.h"
#include "kit/analytics/AdEvents.h"
#include "kit/analytics/ConsentEvents.h"
#include "kit/analytics/FirebaseEventBuilder.h"
#include "kit/analytics/KitEvents.h"
#include "kit/analytics/LevelEvents.h"
#include "kit/analytics/OutletHandlers.h"
#include "kit/analytics/PendravikEvents.h"
#include "kit/analytics/SystemLoadTracking.h"
#include "kit/core/ExceptionInfo.h"
#include "kit/core/Zelvanto.h"
#include "kit/core/ZelvantoVersion.h"

namespace kit {

namespace {

using Ctx = AnalyticsContext;
using Ext = std::shared_ptr<IAnalyticsEventExtender>;

// Handlers that go on with GS keep the result in a local, because GS takes a non-const reference
// and a temporary cannot bind to it. A chain that ends in LogEvent within one statement can run on
// the temporary itself.
FirebaseEventBuilder Start(std::string name, const Ext& extender) {
    return FirebaseEventBuilder::Handle(std::move(name), extender);
}

// G and S, the two groups nearly every event starts with.
FirebaseEventBuilder& GS(FirebaseEventBuilder& b, const Ctx& c) {
    // What comes back is the builder passed in, so later calls in the chain change the caller's
    // local.
    return b.WithGameContext(c.GameContext).WithSessionContext(c.SessionContext);
}

std::string AdEventName(AdType type, std::string_view suffix) {
    // For a type whose stat value is "x", the suffix "load" gives "ad_x_load". Ad types are thus
    // told apart by event name, not by a parameter.
    return fmt::format("ad_{0}_{1}", AdTypeExtensions::AsStatValue(type), suffix);
}

void Debug(const std::string& line) {
    engine::Console::Log(line);
}

// Falls back to one shared NullPendravikEvents when the environment has no sink, so callers need
// no null test. It is static because the returned reference must stay valid after the call.
IPendravikEvents& Pendravik(const Ctx& c) {
    static NullPendravikEvents none;
    return c.Environment.pendravik ? *c.Environment.pendravik : none;
}

std::string UserId(const Ctx& c) {
    return c.Environment.userId ? c.Environment.userId() : std::string();
}

// Asked for on each call and not cached here, so an event uses the config the callback returns at
// that moment. Without a callback the defaults of AdConfig apply.
AdConfig CurrentAdConfig(const Ctx& c) {
    return c.Environment.adConfig ? c.Environment.adConfig() : AdConfig{};
}

// No progress becomes an empty JSON object, so the receiver gets JSON in both cases.
std::string ProgressJson(const std::optional<LevelProgress>& progress) {
    return progress ? engine::WriteJson(*progress) : std::string("{}");
}

// Level complete and fail: the measured duration, else the time since that level's last start.
double LevelDuration(double duration, const LevelContext& level, const Ctx& c) {
    // Exactly zero stands for not measured; other values pass unchanged.
    if (duration != 0)
        return duration;
    const auto& starts = c.ProgressionContext.LevelsStartTime;
    // With a start stored at 120.0 and RealtimeNow at 155.5 the result is 35.5; a level without a
    // stored start gives 0.0. The stored starts must come from the same clock as RealtimeNow.
    auto it = starts.find(level.ToKey());
    return it == starts.end() ? 0.0 : c.RealtimeNow() - it->second;
}

// ---- start-up and session ---------------------------------------------------------------------

class EngineLoadEventHandler : public AnalyticsEventHandler<EngineLoadEvent>,
                               public IFirebaseEventHandler<EngineLoadEvent> {
public:
    // The context is not used: the game and session groups are left out, so this event does not
    // depend on their being filled yet.
    void TrackFirebaseEvent(const EngineLoadEvent& e, const Ctx&, const Ext& x) override {
        Start("engine_load", x)
            .LoadTimeInfo(e)
            .AddParameter("phase", e.Phase)
            .WithEngineVersion()
            .AddParameter("engine_time", e.EngineTime)
            .LogEvent();
    }
};

class SubsystemLoadEventHandler : public AnalyticsEventHandler<SubsystemLoadEvent>,
                                  public IFirebaseEventHandler<SubsystemLoadEvent>,
                                  public IDebugEventHandler<SubsystemLoadEvent> {
public:
    void TrackFirebaseEvent(const SubsystemLoadEvent& e, const Ctx& c, const Ext& x) override {
        std::optional<std::string> cmp;
        // The status is a kit-wide optional that may still be unset; cmp then stays empty and
        // cmp_status goes out as empty text. The att_status below is a fixed value, not a reading.
        if (SystemLoadTracking::ConsentStatus)
            cmp = std::string(ConsentStatusName(*SystemLoadTracking::ConsentStatus));
        Start("subsystem_load", x)
            .WithSessionContext(c.SessionContext)
            .LoadTimeInfo(e)
            .ConsentInfo(cmp, "not_required")
            .AddParameter("subsystem_name", e.SubsystemName)
            .AddParameter("subsystem_version", e.SubsystemVersion)
            .AddParameter("duration", static_cast<double>(e.ProcessTime() - e.StartProcessTime))
            .LogEvent();
    }
    void TrackDebugEvent(const SubsystemLoadEvent& e, const Ctx&) override {
        Debug("SubsystemLoadEvent SubsystemName:" + e.SubsystemName +
              " SubsystemVersion:" + e.SubsystemVersion + " " +
              fmt::format("SubsystemLoadDuration:{0}", e.ProcessTime() - e.StartProcessTime));
    }
};

class FirstGameStartEventHandler : public AnalyticsEventHandler<FirstGameStartEvent>,
                                   public IFirebaseEventHandler<FirstGameStartEvent>,
                                   public IDebugEventHandler<FirstGameStartEvent> {
public:
    void TrackFirebaseEvent(const FirstGameStartEvent& e, const Ctx& c, const Ext& x) override {
        auto b = Start("first_game_start", x);
        GS(b, c).LoadTimeInfo(e).AddParameter("zelvanto_user_id", UserId(c)).LogEvent();
    }
    void TrackDebugEvent(const FirstGameStartEvent&, const Ctx&) override { Debug("FirstGameStartEvent"); }
};

class GameStartEventHandler : public AnalyticsEventHandler<GameStartEvent>,
                              public IFirebaseEventHandler<GameStartEvent>,
                              public IPendravikEventHandler<GameStartEvent>,
                              public IDebugEventHandler<GameStartEvent> {
public:
    void TrackFirebaseEvent(const GameStartEvent& e, const Ctx& c, const Ext& x) override {
        auto b = Start("game_start", x);
        GS(b, c)
            .LoadTimeInfo(e)
            .AddParameter("zelvanto_version", kZelvantoVersion)
            .AddParameter("local_config", e.IsLocalConfig)
            .AddParameter("zelvanto_user_id", UserId(c));
        // Without build info the parameter is left out altogether, not sent with an empty value.
        if (c.Environment.buildInfoAvailable)
            b.AddParameter("zelvanto_build_id", c.GameContext.BuildId);
        b.LogEvent();
    }
    void TrackPendravikEvent(const GameStartEvent&, const Ctx& c) override {
        // Doubled braces are fmt's escape for literal ones. With RealtimeNow at 12.6 and session 3
        // the text is {"load_time":"13","session_nr":"3"}: the time is rounded to a whole number
        // and both values are quoted. The load time is the clock reading itself, not a value from
        // the event.
        const std::string context = fmt::format(R"({{"load_time":"{0:.0f}","session_nr":"{1}"}})",
                                                c.RealtimeNow(), c.SessionContext.SessionId);
        Pendravik(c).SendEvent("game_start", context);
    }
    void TrackDebugEvent(const GameStartEvent& e, const Ctx&) override {
        Debug(fmt::format("GameStartEvent SessionId:{0}", e.SessionId));
    }
};

class AppConfigUpdateHandler : public AnalyticsEventHandler<AppConfigUpdateEvent>,
                               public IFirebaseEventHandler<AppConfigUpdateEvent> {
public:
    // The event brings the version before the update and the game group brings the current one, so
    // the context must already hold the new version when this is tracked.
    void TrackFirebaseEvent(const AppConfigUpdateEvent& e, const Ctx& c, const Ext& x) override {
        auto b = Start("app_config_update", x);
        GS(b, c).AddParameter("previous_config_version", e.PreviousVersion).LogEvent();
    }
};

// ---- levels -----------------------------------------------------------------------------------

class LevelStartEventHandler : public AnalyticsEventHandler<LevelStartEvent>,
                               public IFirebaseEventHandler<LevelStartEvent>,
                               public IPendravikEventHandler<LevelStartEvent>,
                               public IAdjustEventHandler<LevelStartEvent>,
                               public IDebugEventHandler<LevelStartEvent> {
public:
    void TrackFirebaseEvent(const LevelStartEvent& e, const Ctx& c, const Ext& x) override {
        // A start event must carry a LevelContext: all four outlet methods of this handler
        // dereference it.
        const LevelContext& level = *e.LevelContext;
        // The test looks at the number alone, so starting level 1 again sends first_level_start
        // again. It is an event of its own, sent ahead of level_start; Start runs the extender for
        // both, so an extender is called twice and has to add its parameters each time.
        if (level.LevelNumber == 1) {
            auto first = Start("first_level_start", x);
            GS(first, c)
                .AddParameter("level_type", level.LevelType)
                .AddParameter("level_name", level.LevelName)
                .LogEvent();
        }
        auto b = Start("level_start", x);
        GS(b, c).WithLevelContext(level).LogEvent();
    }
    void TrackPendravikEvent(const LevelStartEvent& e, const Ctx& c) override {
        Pendravik(c).LevelStart(e.LevelContext->LevelNumber);
    }
    // Attribution hears only of level 1, and only with an SDK present and a token configured.
    // Number and SDK are tested first, so other levels do not ask for the ad config.
    void TrackAdjustEvent(const LevelStartEvent& e, const Ctx& c) override {
        if (e.LevelContext->LevelNumber != 1 || !c.Environment.attribution)
            return;
        const std::string token = CurrentAdConfig(c).adjustFirstLevelStartToken.value_or(std::string());
        if (token.empty())
            return;
        adapters::AttributionEvent event{
            token, {{"level_type", e.LevelContext->LevelType}, {"level_name", e.LevelContext->LevelName}}};
        c.Environment.attribution->TrackEvent(event);
    }
    void TrackDebugEvent(const LevelStartEvent& e, const Ctx&) override {
        Debug("LevelStartEvent Level:" + e.LevelContext->ToString());
    }
};

class LevelRestartEventHandler : public AnalyticsEventHandler<LevelRestartEvent>,
                                 public IFirebaseEventHandler<LevelRestartEvent>,
                                 public IDebugEventHandler<LevelRestartEvent> {
public:
    void TrackFirebaseEvent(const LevelRestartEvent& e, const Ctx& c, const Ext& x) override {
        auto b = Start("level_restart", x);
        // OnLevel takes the place of the level group here: level 7 gives game_type "main" and
        // level_num 7, not level_number.
        GS(b, c).OnLevel(e.Level).LogEvent();
    }
    void TrackDebugEvent(const LevelRestartEvent& e, const Ctx&) override {
        Debug(fmt::format("LevelRestartEvent Level:{0}", e.Level));
    }
};

// Hosted analytics gets single parameters, with move_count only when there is progress; Pendravik
// gets the whole progress as one JSON text.
class LevelCompleteEventHandler : public AnalyticsEventHandler<LevelCompleteEvent>,
                                  public IFirebaseEventHandler<LevelCompleteEvent>,
                                  public IPendravikEventHandler<LevelCompleteEvent>,
                                  public IDebugEventHandler<LevelCompleteEvent> {
public:
    void TrackFirebaseEvent(const LevelCompleteEvent& e, const Ctx& c, const Ext& x) override {
        auto b = Start("level_complete", x);
        GS(b, c)
            .WithLevelContext(*e.LevelContext)
            .AddParameter("duration", LevelDuration(e.Duration, *e.LevelContext, c))
            .WithProgress(e.Progress)
            .LogEvent();
    }
    void TrackPendravikEvent(const LevelCompleteEvent& e, const Ctx& c) override {
        Pendravik(c).LevelComplete(e.LevelContext->LevelNumber, ProgressJson(e.Progress));
    }
    void TrackDebugEvent(const LevelCompleteEvent& e, const Ctx&) override {
        Debug("LevelCompleteEvent Level:" + e.LevelContext->ToString());
    }
};

// Mirrors the level complete handler and adds the fail reason, which reaches hosted analytics
// alone and is left out when the event has none. A change to how duration or progress is reported
// belongs in both classes, or the two outcomes can no longer be compared.
class LevelFailEventHandler : public AnalyticsEventHandler<LevelFailEvent>,
                              public IFirebaseEventHandler<LevelFailEvent>,
                              public IPendravikEventHandler<LevelFailEvent>,
                              public IDebugEventHandler<LevelFailEvent> {
public:
    void TrackFirebaseEvent(const LevelFailEvent& e, const Ctx& c, const Ext& x) override {
        auto b = Start("level_fail", x);
        GS(b, c)
            .WithLevelContext(*e.LevelContext)
            .AddParameter("duration", LevelDuration(e.Duration, *e.LevelContext, c))
            .WithProgress(e.Progress)
            .WithFailReason(e.FailReason)
            .LogEvent();
    }
    void TrackPendravikEvent(const LevelFailEvent& e, const Ctx& c) override {
        Pendravik(c).LevelFail(e.LevelContext->LevelNumber, ProgressJson(e.Progress));
    }
    void TrackDebugEvent(const LevelFailEvent& e, const Ctx&) override {
        Debug("LevelFailEvent Level:" + e.LevelContext->ToString());
    }
};

// ---- the ad funnel ----------------------------------------------------------------------------

FirebaseEventBuilder& RequestAndLoadTime(FirebaseEventBuilder& b, AdType type, const Ctx& c) {
    // The id is the type's request count, and the time runs from the start stored for that type:
    // count 4, started at 60.0, now 62.5 gives ad_request_id 4 and ad_load_time 2.5. Track the
    // event before the next request of the type is recorded, or it would describe the new one.
    return b.AdRequestId(c.AdsContext.GetRequestCount(type))
        .AdLoadTime(c.RealtimeNow() - c.AdsContext.GetRequestStartTime(type));
}

// Null gives empty text, so debug lines need no test of their own.
std::string AdInfoText(const AdInfoPtr& info) {
    return info ? info->ToString() : std::string();
}

class AdRequestEventHandler : public AnalyticsEventHandler<AdRequestEvent>,
                              public IFirebaseEventHandler<AdRequestEvent>,
                              public IDebugEventHandler<AdRequestEvent> {
public:
    void TrackFirebaseEvent(const AdRequestEvent& e, const Ctx& c, const Ext& x) override {
        auto b = Start(AdEventName(e.AdvertisementType, "request"), x);
        // The count must already include this request when the event is tracked. The load events
        // read the same counter later and would otherwise carry a different id from their request.
        GS(b, c).AdRequestId(c.AdsContext.GetRequestCount(e.AdvertisementType)).LogEvent();
    }
    void TrackDebugEvent(const AdRequestEvent& e, const Ctx& c) override {
        Debug("AdRequestEvent EventName:" + AdEventName(e.AdvertisementType, "request") + " " +
              fmt::format("AdRequestId:{0}", c.AdsContext.GetRequestCount(e.AdvertisementType)));
    }
};

// Shared by the load and first-load handlers, whose events both have AdvertisementType and
// MaxSdkAdInfo; the suffix tells the results apart. With a null record AdInfo and AdExperiment add
// nothing, while request id and load time still go out.
template <typename E>
void LogLoaded(const E& e, std::string_view suffix, const Ctx& c, const Ext& x) {
    auto b = Start(AdEventName(e.AdvertisementType, suffix), x);
    GS(b, c)
        .AdInfo(e.MaxSdkAdInfo.get(), c.AdsContext.GetAdReviewCreativeId(e.AdvertisementType))
        .AdExperiment(e.MaxSdkAdInfo.get());
    RequestAndLoadTime(b, e.AdvertisementType, c).LogEvent();
}

class AdLoadedEventHandler : public AnalyticsEventHandler<AdLoadedEvent>,
                             public IFirebaseEventHandler<AdLoadedEvent>,
                             public IDebugEventHandler<AdLoadedEvent> {
public:
    void TrackFirebaseEvent(const AdLoadedEvent& e, const Ctx& c, const Ext& x) override {
        LogLoaded(e, "load", c, x);
    }
    void TrackDebugEvent(const AdLoadedEvent& e, const Ctx&) override {
        Debug(fmt::format("AdLoadedEvent AdType:{0} {1}", AdTypeExtensions::Name(e.AdvertisementType),
                          AdInfoText(e.MaxSdkAdInfo)));
    }
};

// Sends the parameters of an ordinary load under another name. The event type is separate, so
// tracking an AdLoadedEvent does not run this handler.
class AdFirstLoadEventHandler : public AnalyticsEventHandler<AdFirstLoadEvent>,
                                public IFirebaseEventHandler<AdFirstLoadEvent>,
                                public IDebugEventHandler<AdFirstLoadEvent> {
public:
    void TrackFirebaseEvent(const AdFirstLoadEvent& e, const Ctx& c, const Ext& x) override {
        LogLoaded(e, "first_load", c, x);
    }
    void TrackDebugEvent(const AdFirstLoadEvent& e, const Ctx&) override {
        Debug(fmt::format("AdFirstLoadEvent AdType:{0} {1}", AdTypeExtensions::Name(e.AdvertisementType),
                          AdInfoText(e.MaxSdkAdInfo)));
    }
};

class AdLoadFailedEventHandler : public AnalyticsEventHandler<AdLoadFailedEvent>,
                                 public IFirebaseEventHandler<AdLoadFailedEvent>,
                                 public IDebugEventHandler<AdLoadFailedEvent> {
public:
    void TrackFirebaseEvent(const AdLoadFailedEvent& e, const Ctx& c, const Ext& x) override {
        auto b = Start(AdEventName(e.AdvertisementType, "load_error"), x);
        GS(b, c);
        // The chain has no AdInfo call, so the country code that AdInfo would bring is added
        // directly. ad_load_time here is the time until the failure.
        RequestAndLoadTime(b, e.AdvertisementType, c)
            .AddParameter("country_code", MaxSdkConfiguration::CountryCode)
            .AddParameter("network_error_code", e.MaxSdkErrorInfo.MediatedNetworkErrorCode)
            .AddParameter("error_code", e.MaxSdkErrorInfo.Code)
            .AddParameter("load_failure_info", e.MaxSdkErrorInfo.AdLoadFailureInfo)
            .LogEvent();
    }
    void TrackDebugEvent(const AdLoadFailedEvent& e, const Ctx&) override {
        Debug(fmt::format("AdLoadFailedEvent AdType:{0} ${1}", AdTypeExtensions::Name(e.AdvertisementType),
                          e.MaxSdkErrorInfo.Code));
    }
};

class AdLoadBlockEventHandler : public AnalyticsEventHandler<AdLoadBlockEvent>,
                                public IFirebaseEventHandler<AdLoadBlockEvent>,
                                public IDebugEventHandler<AdLoadBlockEvent> {
public:
    void TrackFirebaseEvent(const AdLoadBlockEvent& e, const Ctx& c, const Ext& x) override {
        // The event's AdType is mapped twice: ContextType gives the type under which the context
        // keeps its state, FormatName the text in the event name. The name therefore does not come
        // from AdEventName, and a new value must be covered by both mappings.
        const AdType type = AdLoadBlockEvent::ContextType(e.AdType);
        // The ad described is the one the context holds as loaded for this type. The local keeps
        // hold of it while raw pointers go to AdInfo and AdExperiment; with nothing loaded, both
        // add nothing.
        const AdInfoPtr loaded = c.AdsContext.GetLoadedAd(type);
        auto b = Start(fmt::format("ad_{0}_block", AdLoadBlockEvent::FormatName(e.AdType)), x);
        GS(b, c).AdInfo(loaded.get(), c.AdsContext.GetAdReviewCreativeId(type)).AdExperiment(loaded.get());
        RequestAndLoadTime(b, type, c).AddParameter("block_reasons", e.BlockReasons).LogEvent();
    }
    void TrackDebugEvent(const AdLoadBlockEvent& e, const Ctx&) override { Debug(e.ToString()); }
};

class AdNoFillEventHandler : public AnalyticsEventHandler<AdNoFillEvent>,
                             public IFirebaseEventHandler<AdNoFillEvent>,
                             public IPendravikEventHandler<AdNoFillEvent>,
                             public IDebugEventHandler<AdNoFillEvent> {
public:
    void TrackFirebaseEvent(const AdNoFillEvent& e, const Ctx& c, const Ext& x) override {
        auto b = Start(AdEventName(e.AdvertisementType, "nofill"), x);
        // The ads context must have a level for the type, because the result is dereferenced. No
        // ad details and no load time are added, just the request id and the placement.
        GS(b, c)
            .WithLevelContext(*c.AdsContext.GetLevelContext(e.AdvertisementType))
            .AdRequestId(c.AdsContext.GetRequestCount(e.AdvertisementType))
            .Placement(e.PlacementId)
            .LogEvent();
    }
    void TrackPendravikEvent(const AdNoFillEvent& e, const Ctx& c) override {
        // Other ad types are passed over on this outlet; hosted analytics still gets their event.
        if (e.AdvertisementType == AdType::Interstitial)
            Pendravik(c).SendEvent("int_nofill", e.PlacementId);
    }
    void TrackDebugEvent(const AdNoFillEvent& e, const Ctx&) override {
        Debug(fmt::format("AdNoFillEvent AdType:{0} AdPlacement{1}",
                          AdTypeExtensions::Name(e.AdvertisementType), e.PlacementId));
    }
};

class AdPotentialHandler : public AnalyticsEventHandler<AdPotentialEvent>,
                           public IFirebaseEventHandler<AdPotentialEvent>,
                           public IDebugEventHandler<AdPotentialEvent> {
public:
    void TrackFirebaseEvent(const AdPotentialEvent& e, const Ctx& c, const Ext& x) override {
        // The level comes from the event here, not from the ads context, and may be missing.
        // Empty() stands in, so the level parameters are sent in both cases.
        const auto level = e.LevelContext ? e.LevelContext : LevelContext::Empty();
        auto b = Start(AdEventName(e.AdvertisementType, "potential"), x);
        GS(b, c)
            .WithLevelContext(*level)
            .AdRequestId(c.AdsContext.GetRequestCount(e.AdvertisementType))
            .Placement(e.PlacementId)
            .LogEvent();
    }
    void TrackDebugEvent(const AdPotentialEvent& e, const Ctx&) override {
        Debug(fmt::format("AdPotentialEvent AdType:{0}", AdTypeExtensions::Name(e.AdvertisementType)));
    }
};

class AdStartEventHandler : public AnalyticsEventHandler<AdStartEvent>,
                            public IFirebaseEventHandler<AdStartEvent>,
                            public IDebugEventHandler<AdStartEvent> {
public:
    void TrackFirebaseEvent(const AdStartEvent& e, const Ctx& c, const Ext& x) override {
        const AdType type = e.AdvertisementType;
        // Ad details come from the ad the context has loaded, so track the start while that ad is
        // still recorded there. Once it is cleared, the event would go out without network,
        // creative and revenue.
        const AdInfoPtr loaded = c.AdsContext.GetLoadedAd(type);
        auto b = Start(AdEventName(type, "start"), x);
        GS(b, c)
            .WithLevelContext(*c.AdsContext.GetLevelContext(type))
            .AdInfo(loaded.get(), c.AdsContext.GetAdReviewCreativeId(type))
            .AdExperiment(loaded.get())
            .AdRequestId(c.AdsContext.GetRequestCount(type))
            .Placement(e.PlacementId)
            .LogEvent();
    }
    void TrackDebugEvent(const AdStartEvent& e, const Ctx&) override {
        Debug(fmt::format("AdStartEvent AdType:{0} AdPlacement:{1}",
                          AdTypeExtensions::Name(e.AdvertisementType), e.PlacementId));
    }
};

// Has no hosted-analytics side: impressions reach that outlet through AdRevenuePaidEventHandler.
// Pendravik gets separate names for rewarded and interstitial ads and nothing for other types.
class AdShownEventHandler : public AnalyticsEventHandler<AdShownEvent>,
                            public IPendravikEventHandler<AdShownEvent>,
                            public IDebugEventHandler<AdShownEvent> {
public:
    void TrackPendravikEvent(const AdShownEvent& e, const Ctx& c) override {
        if (e.AdvertisementType == AdType::Rewarded)
            Pendravik(c).SendEvent("rew_shown", e.PlacementId);
        else if (e.AdvertisementType == AdType::Interstitial)
            Pendravik(c).SendEvent("int_shown", e.PlacementId);
    }
    void TrackDebugEvent(const AdShownEvent& e, const Ctx&) override {
        Debug(fmt::format("AdShownEvent AdType:{0} AdPlacement:{1}",
                          AdTypeExtensions::Name(e.AdvertisementType), e.PlacementId));
    }
};

class AdRewardReceivedEventHandler : public AnalyticsEventHandler<AdRewardCompleteEvent>,
                                     public IFirebaseEventHandler<AdRewardCompleteEvent> {
public:
    void TrackFirebaseEvent(const AdRewardCompleteEvent& e, const Ctx& c, const Ext& x) override {
        const AdType type = e.AdvertisementType;
        // The name is fixed, without the ad type in it. The ad record comes from the event, so a
        // later load cannot change it, but level, review id and request count are still read from
        // the context.
        auto b = Start("ad_reward_complete", x);
        GS(b, c)
            .WithLevelContext(*c.AdsContext.GetLevelContext(type))
            .AdInfo(e.MaxSdkAdInfo.get(), c.AdsContext.GetAdReviewCreativeId(type))
            .AdRequestId(c.AdsContext.GetRequestCount(type))
            .Placement(e.PlacementId)
            .LogEvent();
    }
};

class AdRewardedReplaceEventHandler : public AnalyticsEventHandler<AdRewardedReplaceEvent>,
                                      public IFirebaseEventHandler<AdRewardedReplaceEvent>,
                                      public IDebugEventHandler<AdRewardedReplaceEvent> {
public:
    void TrackFirebaseEvent(const AdRewardedReplaceEvent& e, const Ctx& c, const Ext& x) override {
        auto b = Start("ad_reward_replace", x);
        GS(b, c)
            .AddParameter("replace_reason", e.Reason)
            .AddParameter("inter_network", e.InterNetwork)
            .AddParameter("inter_cpm", e.InterRevenue);
        // Network and revenue of the rewarded ad go together: without a network name neither is
        // sent, so a missing rewarded ad cannot be taken for one with a price.
        if (e.RewardedNetwork)
            b.AddParameter("reward_network", *e.RewardedNetwork)
                .AddParameter("reward_cpm", e.RewardedRevenue);
        b.LogEvent();
    }
    void TrackDebugEvent(const AdRewardedReplaceEvent& e, const Ctx&) override {
        Debug("AdRewardedReplaceEvent reason = " + e.Reason);
    }
};

// One paid impression becomes up to three hosted events: ad_impression, an impression under the ad
// type's own name, and ad_revenue when the switches allow it. An extender runs once for each of
// them. Attribution gets its own revenue record.
class AdRevenuePaidEventHandler : public AnalyticsEventHandler<AdRevenuePaidEvent>,
                                  public IFirebaseEventHandler<AdRevenuePaidEvent>,
                                  public IAdjustEventHandler<AdRevenuePaidEvent>,
                                  public IDebugEventHandler<AdRevenuePaidEvent> {
public:
    void TrackFirebaseEvent(const AdRevenuePaidEvent& e, const Ctx& c, const Ext& x) override {
        const AdType type = e.AdvertisementType;
        const MaxSdkAdInfo* info = e.MaxSdkAdInfo.get();
        // Review id, source and level are fetched once, so the events below agree on them. Without
        // an ad record the source is empty and AdInfo adds nothing, but the events still go out.
        const std::string review = c.AdsContext.GetAdReviewCreativeId(type);
        const std::string source = info ? info->NetworkName : std::string();
        const auto level = c.AdsContext.GetLevelContext(type);

        auto impression = Start("ad_impression", x);
        GS(impression, c)
            .WithLevelContext(*level)
            .AdInfo(info, review)
            .ADPlatform()
            .AddParameter("ad_source", source)
            .AddParameter("ad_unit_name", e.AdUnitId)
            .AdFormat(type)
            .LogEvent();

        // Of the three, this one alone has the experiment names, request id, show time and
        // placement. The id is that of the last watched ad, not the request count, which a request
        // made in the meantime would have raised. With the watch started at 200.0 and the clock at
        // 230.5, ad_show_time is 30.5.
        auto typed = Start(AdEventName(type, "impression"), x);
        GS(typed, c)
            .WithLevelContext(*level)
            .AdInfo(info, review)
            .AdExperiment(info)
            .AdRequestId(c.AdsContext.GetLastWatchedAdRequestId(type))
            .AdShowTime(c.RealtimeNow() - c.AdsContext.GetAdWatchStartTime(type))
            .Placement(info ? info->Placement : std::string())
            .LogEvent();

        // A missing kitInitialized callback counts as not initialized, a missing sendAdRevenue
        // callback as permission to send.
        const bool initialized = c.Environment.kitInitialized && c.Environment.kitInitialized();
        const bool sendRevenue = !c.Environment.sendAdRevenue || c.Environment.sendAdRevenue();
        // The event is held back in a single case: the kit reports itself initialized and
        // sendAdRevenue returns false. Before initialization it is sent whatever the switch says.
        if (!initialized || sendRevenue) {
            auto revenue = Start("ad_revenue", x);
            GS(revenue, c)
                .WithLevelContext(*level)
                .AdInfo(info, review)
                .ADPlatform()
                .AdFormat(type)
                .AddParameter("ad_source", source)
                .AddParameter("ad_unit_name", e.AdUnitId)
                .LogEvent();
        }
    }
    // Governed by adjustAdRevenueEnabled, not by the sendAdRevenue switch of the hosted event, so
    // one outlet can report revenue while the other does not.
    void TrackAdjustEvent(const AdRevenuePaidEvent& e, const Ctx& c) override {
        if (!c.Environment.attribution || !CurrentAdConfig(c).adjustAdRevenueEnabled)
            return;
        const MaxSdkAdInfo* info = e.MaxSdkAdInfo.get();
        adapters::AttributionAdRevenue revenue;
        revenue.source = "applovin_max_sdk";
        revenue.currency = "USD";
        // Without an ad record the report still goes out, with source and currency set and the
        // other fields at their defaults.
        if (info) {
            revenue.revenue = info->Revenue;
            revenue.network = info->NetworkName;
            revenue.adUnit = info->AdUnitIdentifier;
            revenue.placement = info->Placement;
        }
        c.Environment.attribution->TrackAdRevenue(revenue);
    }
    void TrackDebugEvent(const AdRevenuePaidEvent& e, const Ctx&) override {
        Debug(fmt::format("AdRevenuePaidEvent AdType:{0} {1}", AdTypeExtensions::Name(e.AdvertisementType),
                          AdInfoText(e.MaxSdkAdInfo)));
    }
};

class ApplovinMaxInitStatusEventHandler : public AnalyticsEventHandler<ApplovinMaxInitEvent>,
                                          public IFirebaseEventHandler<ApplovinMaxInitEvent>,
                                          public IDebugEventHandler<ApplovinMaxInitEvent> {
public:
    void TrackFirebaseEvent(const ApplovinMaxInitEvent& e, const Ctx& c, const Ext& x) override {
        using S = MaxSdkNetworkInfo::InitializationStatus;
        // Counts one status per pass over the list: success, success, failure and initializing
        // give 2, 1, 0 and 1 for the four parameters below, and an empty list gives zeros. The
        // int64_t result matches an AddParameter overload exactly; a size_t would be ambiguous
        // between the numeric ones.
        const auto count = [&](S status) {
            int64_t n = 0;
            for (const auto& network : e.AvailableMediatedNetworks)
                n += network.Status == status ? 1 : 0;
            return n;
        };
        auto b = Start("maxsdk_init", x);
        GS(b, c)
            .LoadTimeInfo(e)
            .AddParameter("maxsdk_version", e.Version)
            .AddParameter("networks_init_success", count(S::InitializedSuccess))
            .AddParameter("networks_init_failure", count(S::InitializedFailure))
            .AddParameter("networks_not_initialized", count(S::NotInitialized))
            .AddParameter("networks_initializing", count(S::Initializing))
            .LogEvent();
    }
    void TrackDebugEvent(const ApplovinMaxInitEvent& e, const Ctx&) override {
        Debug(
            fmt::format("ApplovinMaxInit with [{0}] mediated networks", e.AvailableMediatedNetworks.size()));
    }
};

// ---- consent ----------------------------------------------------------------------------------

FirebaseEventBuilder ConsentStart(std::string name, const LoadTimeInfoEvent& e, const Ctx& c, const Ext& x) {
    // Common opening of the consent events: extender parameters, game, session, language, then
    // load times, with the handler's own parameters last. It takes the LoadTimeInfoEvent base, so
    // a consent event must derive from it. Returning by value lets a handler finish the chain in
    // one statement.
    auto b = Start(std::move(name), x);
    GS(b, c).WithLocaleInfo().LoadTimeInfo(e);
    return b;
}

class ConsentStatusEventHandler : public AnalyticsEventHandler<ConsentStatusEvent>,
                                  public IFirebaseEventHandler<ConsentStatusEvent> {
public:
    void TrackFirebaseEvent(const ConsentStatusEvent& e, const Ctx& c, const Ext& x) override {
        const std::string status(ConsentStatusName(e.Status));
        // The key is set before the event is logged, since LogEvent passes an SDK failure on to
        // the caller, which would skip a later line.
        Zelvanto::Logger().SetCustomKey("CMP", status);
        ConsentStart("consent_cmp_status", e, c, x).AddParameter("cmp_status", status).LogEvent();
    }
};

class ConsentShowEventHandler : public AnalyticsEventHandler<ConsentShowEvent>,
                                public IFirebaseEventHandler<ConsentShowEvent> {
public:
    void TrackFirebaseEvent(const ConsentShowEvent& e, const Ctx& c, const Ext& x) override {
        ConsentStart("consent_cmp_show", e, c, x).AddParameter("consent_type", e.ConsentType).LogEvent();
    }
};

class ConsentErrorEventHandler : public AnalyticsEventHandler<ConsentErrorEvent>,
                                 public IFirebaseEventHandler<ConsentErrorEvent> {
public:
    void TrackFirebaseEvent(const ConsentErrorEvent& e, const Ctx& c, const Ext& x) override {
        // Type, code and message stay separate parameters, so errors can be grouped by code even
        // when messages vary.
        ConsentStart("consent_cmp_error", e, c, x)
            .AddParameter("consent_type", e.ConsentType)
            .AddParameter("error_type", e.Type)
            .AddParameter("error_code", e.ErrorCode)
            .AddParameter("error_message", e.Message)
            .AddParameter("duration", e.Duration)
            .LogEvent();
    }
};

class ConsentActionEventHandler : public AnalyticsEventHandler<ConsentActionEvent>,
                                  public IFirebaseEventHandler<ConsentActionEvent> {
public:
    // consent_type has the same name as in the show event, so an answer can be matched with what
    // was shown. The duration is taken from the event; nothing is measured here.
    void TrackFirebaseEvent(const ConsentActionEvent& e, const Ctx& c, const Ext& x) override {
        ConsentStart("consent_cmp_action", e, c, x)
            .AddParameter("consent_type", e.ConsentType)
            .AddParameter("action", e.Action)
            .AddParameter("duration", e.Duration)
            .LogEvent();
    }
};

class ConsentAttStatusEventHandler : public AnalyticsEventHandler<ConsentAttStatusEvent>,
                                     public IFirebaseEventHandler<ConsentAttStatusEvent> {
public:
    // att_status is the status the event carries, whereas subsystem_load sends a fixed text under
    // the same parameter name.
    void TrackFirebaseEvent(const ConsentAttStatusEvent& e, const Ctx& c, const Ext& x) override {
        ConsentStart("consent_att_status", e, c, x).AddParameter("att_status", e.Status).LogEvent();
    }
};

class ConsentAttShowEventHandler : public AnalyticsEventHandler<ConsentAttShowEvent>,
                                   public IFirebaseEventHandler<ConsentAttShowEvent> {
public:
    void TrackFirebaseEvent(const ConsentAttShowEvent& e, const Ctx& c, const Ext& x) override {
        ConsentStart("consent_att_show", e, c, x).AddParameter("consent_type", e.ConsentType).LogEvent();
    }
};

class ConsentAttActionEventHandler : public AnalyticsEventHandler<ConsentAttActionEvent>,
                                     public IFirebaseEventHandler<ConsentAttActionEvent> {
public:
    // Has the same three parameters as consent_cmp_action, with the event name telling the two
    // apart, so keep both lists alike.
    void TrackFirebaseEvent(const ConsentAttActionEvent& e, const Ctx& c, const Ext& x) override {
        ConsentStart("consent_att_action", e, c, x)
            .AddParameter("consent_type", e.ConsentType)
            .AddParameter("action", e.Action)
            .AddParameter("duration", e.Duration)
            .LogEvent();
    }
};

// ---- CPA and errors ---------------------------------------------------------------------------

class FirebaseExceptionEventHandler : public AnalyticsEventHandler<FirebaseExceptionEvent>,
                                      public IFirebaseEventHandler<FirebaseExceptionEvent>,
                                      public IDebugEventHandler<FirebaseExceptionEvent> {
public:
    // Goes through the same builder as other events, so it too waits in the queue while the SDK is
    // not ready. The message is cut to the builder's text limit, while the debug line shows it
    // whole.
    void TrackFirebaseEvent(const FirebaseExceptionEvent& e, const Ctx& c, const Ext& x) override {
        auto b = Start("frbs_exception", x);
        GS(b, c).LoadTimeInfo(e).AddParameter("message", e.Message).LogEvent();
    }
    void TrackDebugEvent(const FirebaseExceptionEvent& e, const Ctx&) override {
        Debug("FirebaseException [" + e.Message + "]");
    }
};

class CpaAnalyticsEventHandler : public AnalyticsEventHandler<CpaAnalyticsEvent>,
                                 public IAdjustEventHandler<CpaAnalyticsEvent> {
public:
    // The event key takes the place of the token, with no parameters. This is the handler's one
    // outlet, so without an attribution SDK the event ends here with no log line.
    void TrackAdjustEvent(const CpaAnalyticsEvent& e, const Ctx& c) override {
        if (c.Environment.attribution)
            c.Environment.attribution->TrackEvent(adapters::AttributionEvent{e.EventKey, {}});
    }
};

class ZelvantoExceptionEventHandler : public AnalyticsEventHandler<ZelvantoExceptionEvent>,
                                      public IFirebaseEventHandler<ZelvantoExceptionEvent> {
public:
    void TrackFirebaseEvent(const ZelvantoExceptionEvent& e, const Ctx& c, const Ext& x) override {
        auto b = Start("zelvanto_exception", x);
        // Only the game group is added; session data is left out.
        b.WithGameContext(c.GameContext);
        // Message and cause are independent: the event may have either, both or neither, and is
        // sent in all cases. The console gets the full text, while the parameters are cut to 100
        // units. LogEvent can throw, so the warnings are written before it runs.
        if (e.Message) {
            engine::Console::LogWarning(*e.Message);
            b.AddParameter("message", *e.Message);
        }
        if (e.Cause) {
            const std::string type = ExceptionTypeName(e.Cause);
            const std::string message = ExceptionMessage(e.Cause);
            engine::Console::LogWarning(fmt::format("{0} : {1}", type, message));
            b.AddParameter("cause_type", type)
                .AddParameter("cause_message", message)
                .AddParameter("cause_stack_trace", std::string());
        }
        b.LogEvent();
    }
};

}  // namespace

std::shared_ptr<IAnalyticsEventHandler> CpaAnalyticsEvent::Handler() {
    // Made on the first call and shared from then on, with thread-safe initialization.
    // CreateKitEventHandlers puts this same object in its list, so fetching the handler from the
    // event and registering the full set involve one instance, not two.
    static const auto handler = std::make_shared<CpaAnalyticsEventHandler>();
    return handler;
}

std::shared_ptr<IAnalyticsEventHandler> ZelvantoExceptionEvent::Handler() {
    // Shared in the same way; having no fields, the handler keeps nothing from one event to the
    // next.
    static const auto handler = std::make_shared<ZelvantoExceptionEventHandler>();
    return handler;
}

std::vector<std::shared_ptr<IAnalyticsEventHandler>> CreateKitEventHandlers() {
    // The handler classes sit in an unnamed namespace, so this list and the two Handler()
    // functions are their only way to the rest of the program: a new handler takes effect only
    // once it is added here. No event type appears twice. Apart from the two shared handlers, a
    // second call makes new objects.
    return {
        std::make_shared<EngineLoadEventHandler>(),
        std::make_shared<SubsystemLoadEventHandler>(),
        std::make_shared<FirstGameStartEventHandler>(),
        std::make_shared<GameStartEventHandler>(),
        std::make_shared<LevelStartEventHandler>(),
        std::make_shared<LevelRestartEventHandler>(),
        std::make_shared<LevelCompleteEventHandler>(),
        std::make_shared<LevelFailEventHandler>(),
        std::make_shared<AdLoadedEventHandler>(),
        std::make_shared<AdLoadBlockEventHandler>(),
        std::make_shared<AdLoadFailedEventHandler>(),
        std::make_shared<AdNoFillEventHandler>(),
        std::make_shared<AdRequestEventHandler>(),
        std::make_shared<AdRevenuePaidEventHandler>(),
        std::make_shared<AdShownEventHandler>(),
        std::make_shared<AdStartEventHandler>(),
        std::make_shared<AdRewardReceivedEventHandler>(),
        std::make_shared<ConsentStatusEventHandler>(),
        std::make_shared<ConsentShowEventHandler>(),
        std::make_shared<ConsentErrorEventHandler>(),
        std::make_shared<ConsentActionEventHandler>(),
        std::make_shared<ConsentAttStatusEventHandler>(),
        std::make_shared<ConsentAttShowEventHandler>(),
        std::make_shared<ConsentAttActionEventHandler>(),
        std::make_shared<FirebaseExceptionEventHandler>(),
        std::make_shared<ApplovinMaxInitStatusEventHandler>(),
        CpaAnalyticsEvent::Handler(),
        ZelvantoExceptionEvent::Handler(),
        std::make_shared<AdFirstLoadEventHandler>(),
        std::make_shared<AdPotentialHandler>(),
        std::make_shared<AdRewardedReplaceEventHandler>(),
        std::make_shared<AppConfigUpdateHandler>(),
    };
}

}  // namespace kit
