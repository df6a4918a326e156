/*
 * Runs a real analytics service on an engine the test steps by hand, and checks what reaches each
 * outlet: the hosted events, the Pendravik calls, the attribution file and the log. A typical test
 * calls Make, then Initialize, tracks events, steps a frame and reads the recorders. The frame
 * matters because the service works through the dispatch queue that the dispatcher component
 * empties. Ordinary events stay queued inside the service until the kit counts as initialized. The
 * environment lambdas read the fixture's fields when called, so a test can move the clock or flip
 * a flag between two events.
 */
#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <stdexcept>

#include "KitTestSupport.h"
#include "adapters/attribution/LocalAttributionSdk.h"
#include "kit/analytics/AdEvents.h"
#include "kit/analytics/AnalyticsService.h"
#include "kit/analytics/ConsentEvents.h"
#include "kit/analytics/FirebaseEventBuilder.h"
#include "kit/analytics/LevelEvents.h"
#include "kit/analytics/OutletHandlers.h"
#include "kit/analytics/PendravikEvents.h"
#include "kit/core/LoggerOutputs.h"
#include "kit/core/ZelvantoMainThreadDispatcher.h"
#include "support/LogCapture.h"

namespace {

using kittest::RecordingHostedAnalytics;
using Strings = std::vector<std::string>;

// Flattens every call into one line of text, so a test can compare a whole sequence with a list of
// strings. For example, LevelComplete(9, "{}") is kept as "LevelComplete 9 {}".
class RecordingPendravik : public kit::IPendravikEvents {
public:
    void SendEvent(std::string_view name, std::string_view context) override {
        // The views are copied into a string here, since the text they point at may be gone once
        // the call returns.
        calls.push_back(std::string(name) + " " + std::string(context));
    }
    void LevelStart(int level) override { calls.push_back("LevelStart " + std::to_string(level)); }
    void LevelComplete(int level, std::string_view p) override {
        calls.push_back("LevelComplete " + std::to_string(level) + " " + std::string(p));
    }
    void LevelFail(int level, std::string_view p) override {
        calls.push_back("LevelFail " + std::to_string(level) + " " + std::string(p));
    }
    // Keeps the network and the ad id and drops the other four arguments, so a difference in
    // campaign, group or the like does not show in `calls`.
    void SendAttribution(std::string_view network, std::string_view, std::string_view, std::string_view,
                         std::string_view adid, std::string_view) override {
        calls.push_back("Attribution " + std::string(network) + " " + std::string(adid));
    }
    // One list for all kinds of call, which also keeps the order between different kinds.
    Strings calls;
};

// Reads the file to its end; the empty braces are the end-of-stream iterator. A file that can't be
// opened gives an empty string, so a test that expects a text to be absent also passes when
// nothing was written.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Level(2) has the type "main", the number 2 and the name "Location_2", so the number alone is
// enough to find a level in the outlets' texts.
std::shared_ptr<const kit::LevelContext> Level(int number) {
    return std::make_shared<kit::LevelContext>("main", number, "Location_" + std::to_string(number));
}

// A real service on a real dispatcher, with recording outlets; the kit counts as initialized when the
// test says so.
class AnalyticsServiceTest : public ::testing::Test {
protected:
    // The logger, the analytics facade and the event builder's SDK are static and shared by all
    // tests in the process. The reset comes first, so that the recorders are attached to fresh
    // state and nothing carries over from the test before.
    void SetUp() override {
        kit::Zelvanto::ResetStaticState();
        kit::FirebaseEventBuilder::SetSdk(hosted);
        kit::FirebaseEventBuilder::SetFirebaseReady(true);
        kit::Zelvanto::SharedLogger()->AddOutput(output);
        auto& object = engine.CreateObject("dispatcher");
        // The component and the service share this queue, which is how work posted by the service
        // gets run when the engine steps.
        object.AddComponent<kit::ZelvantoMainThreadDispatcher>(queue);
        // Set before any service exists, so this is the id the SDK answers with when Make creates
        // one. A test that wants another answer sets it before calling Make.
        attribution->SetAdid("adid-1");
    }
    // Runs before the fixture's members are destroyed, so the static state is reset while the
    // objects that the environment lambdas point at still exist.
    void TearDown() override { kit::Zelvanto::ResetStaticState(); }

    // Creating the service already tracks five events, four engine_load and one subsystem_load,
    // which a test must count or clear. An empty token leaves attribution disabled.
    std::shared_ptr<kit::AnalyticsService> Make(std::vector<kit::CpaEvent> cpa = {},
                                                std::string token = "tok") {
        kit::AnalyticsEnvironment env;
        // This and the other lambdas capture the fixture, not a value: `now`, `adConfig` and the
        // flags may be changed after Make and count from the next time the service asks.
        env.realtime = [this] { return now; };
        env.kitInitialized = [this] { return initialized; };
        env.debugDevice = [this] { return debugDevice; };
        env.pendravik = pendravik;
        env.attribution = attribution;
        env.adConfig = [this] { return adConfig; };
        env.sendAdRevenue = [this] { return sendAdRevenue; };
        env.userId = [] { return std::string("user-1"); };
        env.buildInfoAvailable = true;
        // Designated initializers must follow the order in which the struct declares its fields,
        // so a new entry has to go in its matching place.
        kit::AnalyticsServiceDependencies deps{.threading = queue,
                                               .logger = kit::Zelvanto::SharedLogger(),
                                               .preferences = preferences,
                                               .crashReporter = &crash,
                                               .adjustAppToken = token,
                                               .processTime = [] { return 2.5f; },
                                               .environment = env};
        // Kept in the fixture as well as returned, because HandOver, Initialize and the tests use
        // the member. Calling HandOver or Initialize before Make would work on a null pointer.
        service = kit::AnalyticsService::Create(cpa, "v2", "v1", "b-17", ua, std::move(deps));
        return service;
    }
    // Hands the service to the facade, so hosted events read the attribution id through it.
    void HandOver() { kit::Zelvanto::Analytics().Initialize(service); }
    void Frame() { engine.Step(kittest::kFrame); }
    // The first event after start-up lets the queue go.
    void Initialize() {
        // Setting the flag releases nothing by itself, so an event has to follow. That event is
        // recorded too, as app_config_update, which is why several tests clear the hosted recorder
        // right after this call.
        initialized = true;
        service->TrackEvent(std::make_shared<kit::AppConfigUpdateEvent>("v0"));
        Frame();
    }

    // Members are built in this order and destroyed in reverse. The engine, the files and the
    // folder come first because the preferences, the crash reporter and the attribution SDK are
    // built from them; `ua` likewise needs `attribution` above it.
    engine::Engine engine;
    engine::MemoryFileService files;
    engine::Preferences preferences{files, engine.WallClock()};
    testsupport::TempFolder folder;
    adapters::LocalCrashReporter crash{files};
    std::shared_ptr<kit::DispatchQueue> queue = std::make_shared<kit::DispatchQueue>();
    std::shared_ptr<RecordingHostedAnalytics> hosted = std::make_shared<RecordingHostedAnalytics>();
    std::shared_ptr<RecordingPendravik> pendravik = std::make_shared<RecordingPendravik>();
    std::shared_ptr<adapters::LocalAttributionSdk> attribution =
        std::make_shared<adapters::LocalAttributionSdk>(engine.Outside(), folder.Path());
    std::shared_ptr<kit::UAService> ua = std::make_shared<kit::UAService>(attribution);
    std::shared_ptr<kittest::RecordingOutput> output = std::make_shared<kittest::RecordingOutput>();
    std::shared_ptr<kit::AnalyticsService> service;
    kit::AdConfig adConfig;
    // The clock given to the service, in seconds. It moves only when a test changes it, so
    // durations can be compared exactly.
    double now = 10.0;
    bool initialized = false;
    bool debugDevice = false;
    bool sendAdRevenue = true;
};

TEST_F(AnalyticsServiceTest, EventsKeepTheirOrderAcrossTheHandOverAndTheStartUpQueue) {
    // Tracked before the real service exists: stored by the facade.
    kit::Zelvanto::Analytics().TrackEvent(std::make_shared<kit::LevelStartEvent>(Level(2)));
    Make();
    HandOver();
    kit::Zelvanto::Analytics().TrackEvent(std::make_shared<kit::FirstGameStartEvent>(1.f));
    kit::Zelvanto::Analytics().TrackEvent(std::make_shared<kit::GameStartEvent>(7, false, 1.f, 1.f));
    Frame();
    EXPECT_TRUE(hosted->Names().empty()) << "nothing leaves before the kit is initialized";
    // The five start-up events from Make, the level start that the facade had stored, and the two
    // events tracked after the hand-over: 5 + 1 + 2 = 8.
    EXPECT_EQ(service->QueuedEvents(), 8u);

    initialized = true;
    // The ninth event is the one that opens the queue, and it must come out behind the eight that
    // waited.
    kit::Zelvanto::Analytics().TrackEvent(std::make_shared<kit::LevelRestartEvent>(3));
    Frame();
    EXPECT_EQ(hosted->Names(),
              (Strings{"engine_load", "engine_load", "engine_load", "engine_load", "subsystem_load",
                       "level_start", "first_game_start", "game_start", "level_restart"}));
    // Session numbering: events before the game start carry session 0; game start is event 1.
    const auto events = hosted->Events();
    // Index 5 is level_start, the sixth event after the five start-up ones, hence the event number
    // 6. Index 7 is game_start, which brings session 7 and restarts the numbering at 1, so the
    // restart at index 8 gets 2.
    EXPECT_EQ(events[5].Value("session_id"), "0");
    EXPECT_EQ(events[5].Value("session_event_id"), "6");
    EXPECT_EQ(events[7].Value("session_id"), "7");
    EXPECT_EQ(events[7].Value("session_event_id"), "1");
    EXPECT_EQ(events[8].Value("session_event_id"), "2");
    EXPECT_EQ(events[8].Value("adjust_id"), "adid-1");
}

TEST_F(AnalyticsServiceTest, SessionEventIdStopsAtTheLargestInt) {
    kit::SessionContext session(nullptr);
    // The first call reaches INT_MAX. The second has no room left, and a plain increment would be
    // signed overflow, which is undefined behaviour; the counter must stay where it is.
    session.SessionEventId = INT_MAX - 1;
    session.NextEvent();
    session.NextEvent();
    EXPECT_EQ(session.SessionEventId, INT_MAX);
}

// Adds no behaviour. Handling the same event type as a handler the service already has is enough
// to make the registration collide.
class OtherStartHandler : public kit::AnalyticsEventHandler<kit::GameStartEvent> {};

TEST_F(AnalyticsServiceTest, ASecondHandlerForATypeIsRefusedAndTheFirstStays) {
    Make();
    // Caught by hand rather than with EXPECT_THROW because the message is checked as well. FAIL()
    // is reached only when the registration was accepted.
    try {
        service->RegisterEventHandler(std::make_shared<OtherStartHandler>());
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Event handler already registered for kit::GameStartEvent");
    }
    Initialize();
    service->TrackEvent(std::make_shared<kit::GameStartEvent>(1, false, 1.f, 1.f));
    Frame();
    // The refused handler must not have replaced or removed the built-in one, so a game start
    // still arrives at the hosted outlet.
    EXPECT_EQ(hosted->Names().back(), "game_start");
}

TEST_F(AnalyticsServiceTest, ContextOnlyEventsReachNoHandlerAndUnknownOnesWarn) {
    Make();
    Initialize();
    hosted->Clear();
    // These two events only store something in the ads context: the creative id and the level,
    // both under their ad type. They count as known although no handler takes them, so they give
    // neither a hosted event nor a warning.
    service->TrackEvent(
        std::make_shared<kit::AdReviewCreativeIdGeneratedEvent>("unit", "cr-9", kit::AdType::Rewarded));
    service->TrackEvent(std::make_shared<kit::ShowAdsLevelContextEvent>(kit::AdType::Rewarded, Level(4)));
    Frame();
    EXPECT_TRUE(hosted->Names().empty());
    EXPECT_FALSE(output->Has("W:[AnalyticsService] No event handler found", true));
    EXPECT_EQ(service->Context().AdsContext.GetAdReviewCreativeId(kit::AdType::Rewarded), "cr-9");
    EXPECT_EQ(service->Context().AdsContext.GetLevelContext(kit::AdType::Rewarded)->LevelNumber, 4);

    // A type local to this test, which no handler can have been registered for. The warning is
    // matched by its prefix because the printed name of a local type depends on the platform.
    struct Unknown : kit::IAnalyticsEvent {};
    service->TrackEvent(std::make_shared<Unknown>());
    Frame();
    EXPECT_TRUE(output->Has("W:[AnalyticsService] No event handler found for [", true));
}

TEST_F(AnalyticsServiceTest, TheAdsContextFollowsTheFunnelPerAdType) {
    Make();
    Initialize();
    const kit::AdsContext& ads = service->Context().AdsContext;
    // The count and the last watched id both read 1 before any request, so an event sent without a
    // request still carries a usable ad_request_id.
    EXPECT_EQ(ads.GetRequestCount(kit::AdType::Interstitial), 1);
    EXPECT_EQ(ads.GetLastWatchedAdRequestId(kit::AdType::Interstitial), 1);

    auto info = std::make_shared<kit::MaxSdkAdInfo>();
    info->NetworkName = "net";
    info->Revenue = 0.25;
    // The interstitial is requested and loaded, then requested again two seconds later, while the
    // rewarded ad is loaded once. The second interstitial request must reset what the first one
    // loaded and leave the rewarded ad alone.
    service->TrackEvent(std::make_shared<kit::AdRequestEvent>(kit::AdType::Interstitial));
    service->TrackEvent(std::make_shared<kit::AdLoadedEvent>(kit::AdType::Interstitial, "u", info));
    service->TrackEvent(std::make_shared<kit::AdLoadedEvent>(kit::AdType::Rewarded, "u", info));
    Frame();
    now = 12.0;
    service->TrackEvent(std::make_shared<kit::AdRequestEvent>(kit::AdType::Interstitial));
    service->TrackEvent(std::make_shared<kit::AdShownEvent>(kit::AdType::Interstitial, "p", false, info));
    Frame();
    // Two requests give 2, not 3: the starting value of 1 is not added on top of the requests
    // made.
    EXPECT_EQ(ads.GetRequestCount(kit::AdType::Interstitial), 2);
    EXPECT_EQ(ads.GetRequestStartTime(kit::AdType::Interstitial), 12.0);
    EXPECT_EQ(ads.GetLoadedAd(kit::AdType::Interstitial), nullptr) << "a request clears its own type";
    EXPECT_NE(ads.GetLoadedAd(kit::AdType::Rewarded), nullptr) << "and no other";
    // The show took place after the second request, so the watched id follows to 2 even though the
    // show failed.
    EXPECT_EQ(ads.GetLastWatchedAdRequestId(kit::AdType::Interstitial), 2);
    EXPECT_EQ(preferences.GetInt(kit::CpaEventsService::AdImpressionsIntKey), 0)
        << "a failed show counts nothing";
    EXPECT_EQ(hosted->Last("ad_inter_request").Value("ad_request_id"), "2");
}

// Every kit event family: hosted names and parameter names, in order.
TEST_F(AnalyticsServiceTest, HostedEventsCarryTheirExactNamesAndParameterOrder) {
    Make();
    // Hosted events read adjust_id through the facade, so the service has to be handed over before
    // the table runs.
    HandOver();
    Initialize();
    // Parameter groups that many events share. The expected lists are joined from them in sending
    // order, so a changed group shows up in each row that uses it.
    const Strings G = {"initial_config_version", "current_config_version", "adjust_id"};
    const Strings S = {"session_id", "session_event_id", "engine_time"};
    const Strings L = {"level_type", "level_number", "level_name"};
    const Strings T = {"process_time", "activity_time"};
    const Strings AI = {"country_code", "network_name",       "network_placement",
                        "creative_id",  "creative_review_id", "currency",
                        "value"};
    const Strings AX = {"waterfall_name", "waterfall_test_name"};
    const auto join = [](std::initializer_list<Strings> parts) {
        Strings out;
        for (const auto& p : parts)
            out.insert(out.end(), p.begin(), p.end());
        return out;
    };
    auto info = std::make_shared<kit::MaxSdkAdInfo>();
    info->Placement = "place";
    using kit::AdType;
    struct Case {
        std::shared_ptr<kit::IAnalyticsEvent> event;
        // Tracks the event through its concrete type, which the base pointer above no longer
        // shows.
        std::function<void(std::shared_ptr<kit::IAnalyticsEvent>)> track;
        std::string name;
        Strings parameters;
    };
    // Builds the tracking function for a row. The argument is an empty pointer used only for its
    // type, and the cast back makes TrackEvent see, say, a LevelFailEvent pointer instead of the
    // common base.
    const auto as = [this](auto typed) {
        return [this](std::shared_ptr<kit::IAnalyticsEvent> e) {
            using Event = typename decltype(typed)::element_type;
            service->TrackEvent(std::dynamic_pointer_cast<Event>(e));
        };
    };
// The constructor arguments come in their own parentheses, so the preprocessor takes them as one
// argument and they are pasted straight after make_shared. For ("boom") the result is
// make_shared<Type>("boom").
#define CASE(Type, ctor, name, params)                                         \
    Case {                                                                     \
        std::make_shared<Type> ctor, as(std::shared_ptr<Type>()), name, params \
    }
    // The rows run in order on one service, so session and ad state left by one row is still there
    // for the next. Only names are compared, not values, which keeps the rows independent. No ad
    // level context is set here, and the level parameters are still expected for the no-fill,
    // potential and reward events.
    const std::vector<Case> cases = {
        CASE(kit::EngineLoadEvent, ("Phase", 1.f, 1.f, 2.0), "engine_load",
             join({T, {"phase", "engine_version", "engine_time"}})),
        CASE(kit::SubsystemLoadEvent, ("Ads", "1", 0.f, 1.f, 1.f), "subsystem_load",
             join({S, T, {"cmp_status", "att_status", "subsystem_name", "subsystem_version", "duration"}})),
        CASE(kit::GameStartEvent, (3, true, 1.f, 1.f), "game_start",
             join({G, S, T, {"zelvanto_version", "local_config", "zelvanto_user_id", "zelvanto_build_id"}})),
        CASE(kit::LevelCompleteEvent, (Level(3), 0, kit::LevelProgress{4}), "level_complete",
             join({G, S, L, {"duration", "move_count"}})),
        CASE(kit::LevelFailEvent, (Level(3), 1.0, std::nullopt, "boss"), "level_fail",
             join({G, S, L, {"duration", "reason"}})),
        CASE(kit::LevelRestartEvent, (3), "level_restart", join({G, S, {"game_type", "level_num"}})),
        CASE(kit::AdRequestEvent, (AdType::MRec), "ad_mrec_request", join({G, S, {"ad_request_id"}})),
        CASE(kit::AdLoadedEvent, (AdType::Interstitial, "u", info), "ad_inter_load",
             join({G, S, AI, AX, {"ad_request_id", "ad_load_time"}})),
        CASE(kit::AdLoadFailedEvent, (AdType::Rewarded, "u", kit::MaxSdkErrorInfo{}), "ad_reward_load_error",
             join({G,
                   S,
                   {"ad_request_id", "ad_load_time", "country_code", "network_error_code", "error_code",
                    "load_failure_info"}})),
        CASE(kit::AdLoadBlockEvent, ("net", 3, "cr", "u", "bad"), "ad_native_block",
             join({G, S, {"ad_request_id", "ad_load_time", "block_reasons"}})),
        CASE(kit::AdNoFillEvent, (AdType::Interstitial, "p"), "ad_inter_nofill",
             join({G, S, L, {"ad_request_id", "placement_id"}})),
        CASE(kit::AdPotentialEvent, (nullptr, AdType::Interstitial, "p"), "ad_inter_potential",
             join({G, S, L, {"ad_request_id", "placement_id"}})),
        CASE(kit::AdRewardCompleteEvent, (AdType::Rewarded, "p", info), "ad_reward_complete",
             join({G, S, L, AI, {"ad_request_id", "placement_id"}})),
        CASE(kit::AdRewardedReplaceEvent, ("reward_not_loaded", "net", 0.5, std::nullopt, 0),
             "ad_reward_replace", join({G, S, {"replace_reason", "inter_network", "inter_cpm"}})),
        CASE(kit::ApplovinMaxInitEvent, ("13.0", std::vector<kit::MaxSdkNetworkInfo>{}), "maxsdk_init",
             join({G,
                   S,
                   T,
                   {"maxsdk_version", "networks_init_success", "networks_init_failure",
                    "networks_not_initialized", "networks_initializing"}})),
        CASE(kit::ConsentErrorEvent, ("form", 2, "cmp", 1.5, "no"), "consent_cmp_error",
             join({G,
                   S,
                   {"engine_language", "os_language"},
                   T,
                   {"consent_type", "error_type", "error_code", "error_message", "duration"}})),
        CASE(kit::AppConfigUpdateEvent, ("v0"), "app_config_update",
             join({G, S, {"previous_config_version"}})),
        CASE(kit::FirebaseExceptionEvent, ("boom"), "frbs_exception", join({G, S, T, {"message"}})),
        CASE(kit::ZelvantoExceptionEvent, (nullptr, std::nullopt), "zelvanto_exception", G),
    };
#undef CASE
    for (const Case& c : cases) {
        hosted->Clear();
        c.track(c.event);
        Frame();
        const auto names = hosted->Names();
        // Asserted rather than expected: the next line reads the first event, which would not
        // exist if the list were empty. It also makes sure that the row sent exactly one hosted
        // event.
        ASSERT_EQ(names, Strings{c.name}) << c.name;
        EXPECT_EQ(hosted->Events()[0].ParameterNames(), c.parameters) << c.name;
    }
}

TEST_F(AnalyticsServiceTest, LevelEventsReachEveryOutletTheyServe) {
    // Set before any level starts. The service gets the configuration through a lambda, so this
    // token is what it finds when level 1 is tracked.
    adConfig.adjustFirstLevelStartToken = "first-token";
    Make();
    Initialize();
    hosted->Clear();
    service->TrackEvent(std::make_shared<kit::LevelStartEvent>(Level(1)));
    service->TrackEvent(std::make_shared<kit::LevelStartEvent>(Level(2)));
    Frame();
    // Level 1 sends two hosted events, first_level_start before level_start. Level 2 sends just
    // the ordinary one.
    EXPECT_EQ(hosted->Names(), (Strings{"first_level_start", "level_start", "level_start"}));
    EXPECT_EQ(hosted->Events()[0].ParameterNames(),
              (Strings{"initial_config_version", "current_config_version", "adjust_id", "session_id",
                       "session_event_id", "engine_time", "level_type", "level_name"}));
    EXPECT_EQ(pendravik->calls, (Strings{"LevelStart 1", "LevelStart 2"}));

    // Completed 42.5 s after its start, without a measured duration.
    now += 42.5;
    service->TrackEvent(std::make_shared<kit::LevelCompleteEvent>(Level(2)));
    service->TrackEvent(std::make_shared<kit::LevelCompleteEvent>(Level(9)));
    Frame();
    const auto events = hosted->Events();
    // Level 2 started at 10 and completes at 52.5, so the service works out 42.5 itself. Level 9
    // was never started and gets 0 instead of a time counted from some other level.
    EXPECT_EQ(events[events.size() - 2].Value("duration"), "42.5");
    EXPECT_EQ(events.back().Value("duration"), "0");
    EXPECT_EQ(pendravik->calls.back(), "LevelComplete 9 {}");

    // The SDK writes its file on a worker, so the test waits for that work to finish before
    // reading.
    attribution->JoinWorkers();
    const std::string sent = ReadFile(folder.Path() / "analytics/attribution.jsonl");
    EXPECT_NE(
        sent.find(
            R"({"event":"first-token","callback_parameters":{"level_type":"main","level_name":"Location_1"}})"),
        std::string::npos)
        << sent;
    // Level 2 must leave no trace in the attribution file, because the token belongs to the first
    // level alone.
    EXPECT_EQ(sent.find("Location_2"), std::string::npos);
}

TEST_F(AnalyticsServiceTest, AdOutletsFollowTheirFlags) {
    Make();
    Initialize();
    auto info = std::make_shared<kit::MaxSdkAdInfo>();
    info->NetworkName = "net";
    info->Revenue = 0.01;
    // Of the two no-fill events, only the interstitial one reaches Pendravik. The rewarded ad is
    // reported there when it is shown.
    service->TrackEvent(std::make_shared<kit::AdNoFillEvent>(kit::AdType::Interstitial, "p1"));
    service->TrackEvent(std::make_shared<kit::AdNoFillEvent>(kit::AdType::Rewarded, "p2"));
    service->TrackEvent(std::make_shared<kit::AdShownEvent>(kit::AdType::Rewarded, "p3", false, info));
    Frame();
    EXPECT_EQ(pendravik->calls, (Strings{"int_nofill p1", "rew_shown p3"}));

    hosted->Clear();
    sendAdRevenue = false;
    service->TrackEvent(std::make_shared<kit::AdRevenuePaidEvent>(kit::AdType::MRec, "u", info));
    Frame();
    // With revenue sending off, the two impression events still go out; what is missing is
    // ad_revenue and the attribution entry. The medium rectangle reports its format as "banner".
    EXPECT_EQ(hosted->Names(), (Strings{"ad_impression", "ad_mrec_impression"}));
    EXPECT_EQ(hosted->Events()[0].Value("ad_format"), "banner");
    attribution->JoinWorkers();
    EXPECT_EQ(ReadFile(folder.Path() / "analytics/attribution.jsonl").find("ad_revenue"), std::string::npos);

    // Both switches are turned on for the second half: the one in the ad configuration and the one
    // in the environment. The same kind of event now brings a third hosted event, ad_revenue.
    adConfig.adjustAdRevenueEnabled = true;
    sendAdRevenue = true;
    hosted->Clear();
    service->TrackEvent(std::make_shared<kit::AdRevenuePaidEvent>(kit::AdType::Rewarded, "u", info));
    Frame();
    EXPECT_EQ(hosted->Names(), (Strings{"ad_impression", "ad_reward_impression", "ad_revenue"}));
    EXPECT_NE(
        ReadFile(folder.Path() / "analytics/attribution.jsonl").find(R"("ad_revenue":"applovin_max_sdk")"),
        std::string::npos);
}

TEST_F(AnalyticsServiceTest, DebugLinesOnlyOnDebugDevices) {
    Make();
    Initialize();
    // Captures the log itself, which is where the debug lines go. Different session numbers, 5 and
    // 6, tell the line of the second event from one of the first.
    testsupport::LogCapture log;
    service->TrackEvent(std::make_shared<kit::GameStartEvent>(5, false, 1.f, 1.f));
    Frame();
    EXPECT_FALSE(log.Contains("GameStartEvent SessionId:5"));
    debugDevice = true;
    service->TrackEvent(std::make_shared<kit::GameStartEvent>(6, false, 1.f, 1.f));
    Frame();
    EXPECT_TRUE(log.Contains("GameStartEvent SessionId:6"));
}

TEST_F(AnalyticsServiceTest, AFailingOutletStopsNeitherTheOthersNorTheQueue) {
    Make();
    // The hosted outlet starts failing while both level starts are still queued. When Initialize
    // releases them, each throws in the hosted part, and Pendravik must still get both in order.
    hosted->throwOnLog = true;
    service->TrackEvent(std::make_shared<kit::LevelStartEvent>(Level(3)));
    service->TrackEvent(std::make_shared<kit::LevelStartEvent>(Level(4)));
    Frame();
    Initialize();
    EXPECT_TRUE(output->Has("E:[AnalyticsService] Failure while tracking firebase event <hosted SDK broke>"));
    EXPECT_EQ(pendravik->calls, (Strings{"LevelStart 3", "LevelStart 4"}));
}

TEST_F(AnalyticsServiceTest, AttributionDisabledIsLoggedOnceAndOnlyForItsEvents) {
    Make({}, "");
    EXPECT_TRUE(output->Has("E:[AnalyticsService] Adjust token is not defined"));
    EXPECT_FALSE(attribution->Started());
    Initialize();
    service->TrackEvent(std::make_shared<kit::GameStartEvent>(1, false, 1.f, 1.f));
    Frame();
    // The missing token is reported once at creation. The "disabled" line is a separate message
    // that first appears when an event with an attribution part is tracked.
    EXPECT_FALSE(output->Has("E:[AnalyticsService] Adjust disabled")) << "game start has no attribution part";
    // Two such events in a row, so that a message repeated per event would be counted twice.
    service->TrackEvent(std::make_shared<kit::CpaAnalyticsEvent>("k1"));
    service->TrackEvent(std::make_shared<kit::CpaAnalyticsEvent>("k2"));
    Frame();
    int count = 0;
    for (const auto& l : output->Lines())
        count += l == "E:[AnalyticsService] Adjust disabled" ? 1 : 0;
    EXPECT_EQ(count, 1);
}

// An error logged by the hosted outlet while it handles a kit exception event must not feed itself.
TEST_F(AnalyticsServiceTest, AnErrorWhileHandlingAnExceptionEventMakesNoNewOne) {
    Make();
    HandOver();
    // This output turns logged errors into analytics events, which closes the circle: a failure
    // while sending such an event is logged as an error again.
    kit::Zelvanto::SharedLogger()->AddOutput(std::make_shared<kit::AnalyticsLoggerOutput>(
        kit::Zelvanto::SharedAnalytics(), [this] { return initialized; }));
    Initialize();
    // Switched on only after Initialize, so the start-up events pass and do not add failures to
    // the count below.
    hosted->throwOnLog = true;
    kit::Zelvanto::Logger().LogError("Test", "first");
    // An endless circle would produce new work frame after frame. Several frames give it time to
    // show, either as work still pending or as more than one failure line.
    for (int i = 0; i < 5; ++i)
        Frame();
    EXPECT_EQ(queue->Pending(), 0u);
    int failures = 0;
    for (const auto& l : output->Lines())
        failures += l.rfind("E:[AnalyticsService] Failure while tracking firebase event", 0) == 0 ? 1 : 0;
    EXPECT_EQ(failures, 1);
}

TEST_F(AnalyticsServiceTest, TheAttributionIdComesFromThePreferencesOrTheSdk) {
    // Stored before Make, so the service finds an id at once and does not depend on the SDK's
    // answer.
    preferences.SetString(kit::AnalyticsService::AdjustAdIdKey, "saved-id");
    Make();
    EXPECT_EQ(service->AdjustAdId(), "saved-id");
    // The SDK can deliver this text in place of an id. It must not overwrite the good one, while a
    // real id replaces both the value in memory and the stored one.
    service->HandleSessionSuccess({"GDPR_Consent"});
    EXPECT_EQ(service->AdjustAdId(), "saved-id");
    service->HandleSessionSuccess({"new-id"});
    Frame();
    EXPECT_EQ(service->AdjustAdId(), "new-id");
    EXPECT_EQ(preferences.GetString(kit::AnalyticsService::AdjustAdIdKey), "new-id");
}

TEST_F(AnalyticsServiceTest, BadIdsFromTheSdkAreLoggedAndAskedForAgain) {
    attribution->SetAdid("GDPR_Consent");
    Make();
    EXPECT_TRUE(output->Has("E:[AnalyticsService] Adjust ad id is GDPR_Consent"));
    EXPECT_EQ(service->AdjustAdId(), "");
    // Each read without a valid id asks the SDK again but returns what was known before. The first
    // read therefore still gives an empty id, and the second gives "later-id", with no frame
    // between them.
    attribution->SetAdid("later-id");
    EXPECT_EQ(service->AdjustAdId(), "") << "the answer arrives after the read";
    EXPECT_EQ(service->AdjustAdId(), "later-id");
}

TEST_F(AnalyticsServiceTest, AnAttributionChangeIsTypedAndSentAtOnce) {
    // Initialize is left out on purpose for this check: the change has to reach the outlets while
    // ordinary events would still be waiting.
    Make();
    HandOver();
    attribution->ChangeAttribution({"trk", "net", "summer_cpi_us", "grp", "cre", 1.5, "EUR"});
    Frame();
    // The type comes from the campaign's name, here the "cpi" in "summer_cpi_us".
    EXPECT_EQ(ua->GetCampaignType(), kit::CampaignType::CPI_CPM);
    ASSERT_EQ(pendravik->calls.size(), 2u);
    EXPECT_EQ(pendravik->calls[0], "Attribution net adid-1");
    // A starts-with check: searching backwards from position 0 can match only at the very
    // beginning. The rest of the JSON is left open.
    EXPECT_EQ(pendravik->calls[1].rfind("conversion_data {\"adid\":\"adid-1\",\"network\":\"net\"", 0), 0u);
    // Not held back by the kit's start-up.
    const auto change = hosted->Last("attribution_change");
    EXPECT_EQ(change.Value("att_campaign"), "summer_cpi_us");
    EXPECT_EQ(change.Value("cost"), "1.5");
}

}  // namespace
