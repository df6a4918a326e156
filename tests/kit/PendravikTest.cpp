/*
 * Runs the real platform library against a fake Java side and a fake device, and checks what it
 * sends, saves and logs. Each test builds its own harness, prepares files, clock and flags, then
 * makes the library and steps engine frames until it is initialized. Results are read from the
 * events the fake recorded, the settings file and the captured log. Preparation has to come before
 * the start, because settings, configuration and device id are settled while the library
 * initializes. Restart keeps the files and replaces the Java fake and the library, which is how
 * saved state is told from state held in memory.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "PendravikTestSupport.h"
#include "adapters/review/InAppReview.h"
#include "engine/core/WallClock.h"
#include "kit/analytics/LazyAnalyticsService.h"
#include "kit/core/Zelvanto.h"
#include "kit/platform/PendravikComponent.h"
#include "support/LogCapture.h"

using kit::IPlatformLibraryView;
using kit::Pendravik;
using kit::Zelvanto;
using pendraviktest::PendravikHarness;

namespace {

// With no HTTP client passed to Make, this host is never contacted; the configuration comes from
// the cache or the built-in copy.
constexpr const char* kOffline = "https://configs.test";

// The samples of a ping's frame-rate list "[a,b,c]".
std::vector<int> Samples(const adapters::PendravikJavaEvent& ping) {
    // The list arrives as JSON text, so it is parsed rather than split. Callers mostly check its
    // length, which is the number of whole seconds sampled.
    std::vector<int> out;
    const engine::Json list = engine::Json::parse(ping.fpsList);
    for (const auto& v : list)
        out.push_back(v.get<int>());
    return out;
}

// Exact binary frames, so one second is exactly 64 frames and every clock reading is exact.
void StepExact(PendravikHarness& h, double seconds) {
    // 1/64 is a power of two, so adding it up leaves no rounding error; 1/60 would drift and could
    // move a sample across a second's edge. Twenty seconds are 1280 frames. A part of a frame is
    // cut off.
    for (int i = 0; i < static_cast<int>(seconds * 64); ++i)
        h.kit.engine->Step(1.0 / 64);
}

// Half past noon of a fixed day, so a file kept aside has a known name.
std::unique_ptr<engine::ManualWallClock> FixedClock() {
    // The engine takes ownership of the clock. It stands still unless advanced, so the time in the
    // kept-aside file's name does not depend on how long the test runs.
    return std::make_unique<engine::ManualWallClock>(
        engine::WallTime{std::chrono::sys_days{std::chrono::year{2026} / 12 / 29}} + std::chrono::hours(12) +
        std::chrono::minutes(30));
}
constexpr const char* kSettingsAside = "PendravikSettings.json.unreadable-20261229-123000";

// Counts lines, not occurrences: a line holding the fragment twice still adds one. Tests use it
// where a message must appear exactly once, which Contains could not show.
size_t CountLines(const testsupport::LogCapture& log, const std::string& fragment) {
    size_t n = 0;
    for (const auto& line : log.Lines())
        n += line.condition.find(fragment) != std::string::npos ? 1 : 0;
    return n;
}

// The whole kit started on the harness's real library, as the game starts it.
void StartKitOnTheLibrary(PendravikHarness& h) {
    // Make comes first because the dependencies below share the library it creates. The same
    // object serves as platform and as event sink, so the kit and the test see one state.
    // Installing again replaces the dependencies the harness constructor installed.
    h.Make(kOffline);
    kit::ZelvantoDependencies deps = h.kit.Deps();
    deps.platform = h.library;
    deps.pendravikEvents = h.library;
    deps.inAppReview = std::make_shared<adapters::LocalInAppReview>();
    Zelvanto::Install(deps);
    Zelvanto::Create(deps);
}

// Stands in for the harness's StepUntilInitialized, whose 1/60 s frames would leave the engine
// clock off the exact grid StepExact relies on. Gives up after 640 frames, which are ten seconds.
bool InitExact(PendravikHarness& h) {
    h.library->Init();
    for (int i = 0; i < 640 && h.library->GetState() != IPlatformLibraryView::State::Initialized; ++i)
        h.kit.engine->Step(1.0 / 64);
    return h.library->GetState() == IPlatformLibraryView::State::Initialized;
}

}  // namespace

TEST(PendravikTest, AFirstStartTakesADeviceIdAndAppStartIsTheFirstEventToReachTheJavaSide) {
    PendravikHarness h;
    Pendravik& p = h.Make(kOffline);
    // Sent before Init, so it is dropped rather than queued; the check of all names further down
    // would show it otherwise.
    p.SendEvent("too_early", "");
    h.java.checking = true;  // the start waits for the advertising id
    p.Init();
    EXPECT_EQ(p.GetState(), IPlatformLibraryView::State::Initializing);
    p.LevelStart(1);  // while initializing: dropped too
    h.java.checking = false;
    ASSERT_TRUE(h.StepUntilInitialized());

    ASSERT_FALSE(h.java.events.empty());
    const adapters::PendravikJavaEvent& first = h.java.events.front();
    EXPECT_EQ(first.eventName, "app_start");
    EXPECT_EQ(first.context, "");
    // The configuration's version stands in for the app's own from here on.
    EXPECT_EQ(first.appVersion, "builtin-1");
    EXPECT_EQ(first.deviceModel, "Pixel 8");
    EXPECT_EQ(first.deviceId, "device 1/a");
    EXPECT_EQ(first.advertisingId, "idfa 1");
    EXPECT_EQ(first.operatingSystem, "Android 14");
    EXPECT_EQ(h.java.Names(), std::vector<std::string>{"app_start"});
    EXPECT_EQ(h.java.inits,
              (std::vector<pendraviktest::FakePendravikJava::InitCall>{{pendraviktest::kToken, "g1"}}));
    // The id and the configuration version are both on disk by the end of the start, so the next
    // start can compare against them.
    EXPECT_EQ(h.SavedFile()->deviceId, "device 1/a");
    EXPECT_EQ(h.SavedFile()->lastRemoteConfigVersion, "builtin-1");

    engine::GameObject* object = h.kit.engine->Find("[Pendravik]");
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(&object->GetScene(), &h.kit.engine->KeptScene());
    EXPECT_EQ(object->GetComponent<kit::PendravikComponent>(), p.Component().Get());

    // The next start keeps the saved id.
    h.Restart();
    h.Make(kOffline).Init();
    ASSERT_TRUE(h.StepUntilInitialized());
    // The fake device is not replaced by Restart, so its counter covers both starts. One call
    // means the second start took the id from the settings file.
    EXPECT_EQ(h.device.uniqueIdCalls, 1);
    EXPECT_EQ(h.library->DeviceId(), "device 1/a");
}

// Each row pairs the version saved by an earlier run with the one found now. An update is reported
// only when a saved version exists and differs, so a first start reports none. Without any
// configuration the app's own version, 2.0, takes its place and is compared in the same way.
TEST(PendravikTest, TheConfigurationVersionRules) {
    struct Row {
        const char* name;
        std::optional<std::string> lastSeen;
        bool builtIn;
        std::string appVersion;  // what events carry
        std::optional<std::string> updateFrom;
    };
    const std::vector<Row> rows = {
        {"first start", std::nullopt, true, "builtin-1", std::nullopt},
        {"same version again", "builtin-1", true, "builtin-1", std::nullopt},
        {"a new version", "builtin-0", true, "builtin-1", "builtin-0"},
        {"no configuration at all", "builtin-0", false, "2.0", "builtin-0"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        PendravikHarness h;
        // The harness constructor has already written the built-in copy, so the row without a
        // configuration has to delete it before the library is made.
        if (!row.builtIn)
            std::filesystem::remove(h.kit.folder.Path() /
                                    (std::string(pendraviktest::kBuiltInName) + ".json"));
        kit::PendravikSavedSettings saved;
        saved.lastRemoteConfigVersion = row.lastSeen;
        h.WriteSavedFile(saved);
        h.Make(kOffline).Init();
        ASSERT_TRUE(h.StepUntilInitialized());

        EXPECT_EQ(h.library->AppVersion(), row.appVersion);
        EXPECT_EQ(h.java.events.at(0).appVersion, row.appVersion);
        EXPECT_EQ(h.SavedFile()->lastRemoteConfigVersion, row.appVersion);
        // The update event goes to the kit's own analytics store, not to the Java side, so it is
        // looked for there, with the previous version after its name.
        const std::vector<std::string> stored = kittest::StoredEvents();
        const bool tracked = std::find(stored.begin(), stored.end(),
                                       "AppConfigUpdateEvent " + row.updateFrom.value_or("")) != stored.end();
        EXPECT_EQ(tracked, row.updateFrom.has_value());
        EXPECT_EQ(h.library->IsLocalConfig(), row.builtIn);
    }
}

TEST(PendravikTest, PingsCarryOneSampleASecondAndFollowTheLevel) {
    PendravikHarness h;
    Pendravik& p = h.Make(kOffline);
    ASSERT_TRUE(InitExact(h));
    // Drops app_start and anything else from the start, so the indexes below count from the first
    // ping.
    h.java.events.clear();

    // The second that triggers a ping is not in that ping; its sample opens the next list. That is
    // why the first holds 19 samples and an undisturbed later one holds 20.
    StepExact(h, 20);
    auto pings = h.java.Named("ping");
    ASSERT_EQ(pings.size(), 1u);
    // The twentieth second sends the nineteen before it.
    EXPECT_EQ(Samples(pings[0]), std::vector<int>(19, 64));
    EXPECT_EQ(pings[0].level, 0);
    EXPECT_EQ(pings[0].context, "");

    // Four samples come out of this: the twentieth second, left over from the first ping, and the
    // three stepped here.
    StepExact(h, 3);
    p.LevelStart(3);
    StepExact(h, 1);
    pings = h.java.Named("ping");
    ASSERT_EQ(pings.size(), 2u);
    // A level start sends what came before at once, as outside a level; that second is dropped.
    EXPECT_EQ(Samples(pings[1]).size(), 4u);
    EXPECT_EQ(pings[1].level, 0);

    // The level's two full seconds go out under level 3 although the level has already ended,
    // because a ping describes the time its samples were taken in.
    StepExact(h, 2);
    p.LevelComplete(3, "{}");
    StepExact(h, 1);
    pings = h.java.Named("ping");
    ASSERT_EQ(pings.size(), 3u);
    EXPECT_EQ(Samples(pings[2]).size(), 2u);
    EXPECT_EQ(pings[2].level, 3);

    // Then every 20 s again, with 20 samples.
    StepExact(h, 20);
    pings = h.java.Named("ping");
    ASSERT_EQ(pings.size(), 4u);
    EXPECT_EQ(Samples(pings[3]).size(), 19u);
    StepExact(h, 20);
    EXPECT_EQ(Samples(h.java.Named("ping").at(4)).size(), 20u);
}

TEST(PendravikTest, AReturnAfter120SecondsAwayStartsTheStudioSessionAgain) {
    PendravikHarness h;
    // The raw reference stays usable after the move because the engine then owns the clock and
    // lives as long as the harness.
    auto clock =
        std::make_unique<engine::ManualWallClock>(engine::WallTime{std::chrono::seconds(1'700'000'000)});
    engine::ManualWallClock& wall = *clock;
    h.kit.engine->SetWallClock(std::move(clock));
    h.Make(kOffline).Init();
    ASSERT_TRUE(h.StepUntilInitialized());
    h.java.events.clear();

    h.kit.engine->EnterBackground();
    // Checks both sides of the limit: 119 seconds away changes nothing, while exactly 120 already
    // counts. The second absence is measured from its own start, not added to the first.
    wall.Advance(std::chrono::seconds(119));
    h.kit.engine->ReturnFromBackground();
    EXPECT_TRUE(h.java.Named("app_start").empty());
    EXPECT_EQ(h.java.inits.size(), 1u);

    h.kit.engine->EnterBackground();
    wall.Advance(std::chrono::seconds(120));
    h.kit.engine->ReturnFromBackground();
    EXPECT_EQ(h.java.Named("app_start").size(), 1u);
    // The first of the two calls is the one made by the normal start; the return adds the other.
    EXPECT_EQ(h.java.inits.size(), 2u);
}

TEST(PendravikTest, LevelAndStageEventsAndTheSavedPlaceTheyLeave) {
    PendravikHarness h;
    Pendravik& p = h.Make(kOffline);
    p.Init();
    ASSERT_TRUE(h.StepUntilInitialized());
    h.java.events.clear();

    // Events take their place from the level and stage in progress: the custom event carries stage
    // 0 before the stage starts and stage 2 after it.
    p.LevelStart(4);
    p.SendEvent("custom", "ctx");
    p.StageStart(4, 2);
    p.SendEvent("custom", "ctx");
    p.LevelComplete(4, R"({"progress":1})");
    const auto& e = h.java.events;
    ASSERT_EQ(e.size(), 5u);
    EXPECT_EQ(std::tie(e[0].eventName, e[0].level, e[0].stage), std::make_tuple("level_start", 4, 0));
    EXPECT_EQ(std::tie(e[1].eventName, e[1].level, e[1].stage), std::make_tuple("custom", 4, 0));
    EXPECT_EQ(std::tie(e[2].eventName, e[2].level, e[2].stage), std::make_tuple("stage_start", 4, 2));
    EXPECT_EQ(std::tie(e[3].level, e[3].stage), std::make_tuple(4, 2));
    EXPECT_EQ(std::tie(e[4].eventName, e[4].level, e[4].stage, e[4].context),
              std::make_tuple("level_complete", 4, 0, R"({"progress":1})"));
    // Completing a level ends the level but leaves the stage marked as started, even though the
    // level_complete event itself carries stage 0.
    EXPECT_FALSE(p.LevelStarted());
    EXPECT_TRUE(p.StageStarted());

    h.Restart();
    h.Make(kOffline).Init();
    ASSERT_TRUE(h.StepUntilInitialized());
    // The saved place is level 4, stage 2, not the 0 sent with level_complete, and the first event
    // of the next start already carries it.
    EXPECT_EQ(std::tie(h.java.events.at(0).level, h.java.events.at(0).stage), std::make_tuple(4, 2));
}

TEST(PendravikTest, CurrencyEventsEscapeThePlaceIntoTheirJson) {
    PendravikHarness h;
    Pendravik& p = h.Make(kOffline);
    p.Init();
    ASSERT_TRUE(h.StepUntilInitialized());
    h.java.events.clear();

    p.SoftIncome(5, 12, "shop");
    // Covers a negative amount, a total too large for 32 bits, and a place with quotes and a
    // backslash, each of which needs a backslash in front to keep the context valid JSON.
    p.HardOutcome(-3, 1000000000000, R"(chest "big" \ 1)");
    ASSERT_EQ(h.java.events.size(), 2u);
    EXPECT_EQ(h.java.events[0].eventName, "soft_income");
    EXPECT_EQ(h.java.events[0].context, R"({"amount":5,"total":12,"place":"shop"})");
    EXPECT_EQ(h.java.events[1].eventName, "hard_outcome");
    EXPECT_EQ(h.java.events[1].context,
              R"({"amount":-3,"total":1000000000000,"place":"chest \"big\" \\ 1"})");
    // Parsing the context back must give the original place, which shows the escaping is neither
    // missing nor doubled.
    EXPECT_EQ(engine::Json::parse(h.java.events[1].context)["place"], R"(chest "big" \ 1)");
}

TEST(PendravikTest, AttributionWaitsForInitializationAndIsSaved) {
    PendravikHarness h;
    Pendravik& p = h.Make(kOffline);
    // Called before Init, yet kept, unlike events sent that early. It has no visible effect while
    // the library is initializing and is applied and saved once that ends.
    p.SendAttribution("network", "spring", "banner-7", "trk", "adid-1", "group-2");
    h.java.checking = true;
    p.Init();
    EXPECT_EQ(p.Source(), "");
    h.java.checking = false;
    ASSERT_TRUE(h.StepUntilInitialized());
    EXPECT_EQ(p.Source(), "network");
    const kit::PendravikSavedSettings saved = *h.SavedFile();
    EXPECT_EQ(std::tie(saved.source, saved.campaign, saved.creative, saved.tracker, saved.externalDeviceId,
                       saved.sourceAppId),
              std::make_tuple("network", "spring", "banner-7", "trk", "adid-1", "group-2"));

    // Once initialized, a new attribution takes effect at once: the very next event carries it,
    // without a restart.
    p.SendAttribution("other", "autumn", "", "", "", "");
    p.SendEvent("custom", "");
    EXPECT_EQ(std::tie(h.java.events.back().source, h.java.events.back().campaign),
              std::make_tuple("other", "autumn"));
}

TEST(PendravikTest, ABrokenSettingsFileIsKeptAsideAndTheKitStartsWithoutWaiting) {
    struct Case {
        const char* what;
        std::string text;
    };
    // The first case is well-formed JSON whose number exceeds the largest double, about 1.8e308.
    // The binary case passes its length of 4 because its first byte is zero, and a plain literal
    // would end there as an empty string.
    const Case cases[] = {
        {"number beyond a double", R"({"deviceId": "d 7", "level": 1e400})"},
        {"not an object", R"(["deviceId", "d 7"])"},
        {"truncated", R"({"deviceId": "d 7")"},
        {"empty", ""},
        {"binary bytes", std::string("\x00\xff\x01{", 4)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PendravikHarness h;
        h.kit.engine->SetWallClock(FixedClock());
        h.kit.files.Write(Pendravik::SettingsFileName, c.text);
        testsupport::LogCapture log;
        StartKitOnTheLibrary(h);
        // Initialized in its first frames: no start-up step failed and none waited out its limit.
        const int frames = h.kit.StepUntilInitialized();
        ASSERT_GT(frames, 0);
        // Sixty frames are one second, well under the five seconds a start-up wait may last, so a
        // wait that ran to its limit would fail here.
        EXPECT_LT(frames, 60);
        EXPECT_FALSE(h.kit.output->Has("E:[Zelvanto] Start-up step", true));
        EXPECT_EQ(CountLines(log, "Pendravik save file was invalid!"), 1u);
        // The bytes are compared with the original, so the kept file must be the old one
        // untouched, not a rewritten form of it.
        EXPECT_EQ(h.kit.files.Read(kSettingsAside).text, c.text);
        EXPECT_EQ(h.SavedFile()->deviceId, "device 1/a");  // defaults, with the device's own id
    }
}

TEST(PendravikTest, ASecondBrokenSettingsFileInTheSameSecondDoesNotReplaceTheFirst) {
    PendravikHarness h;
    h.kit.files.Write(Pendravik::SettingsFileName, "{first");
    h.kit.engine->SetWallClock(FixedClock());
    h.Make(kOffline).Init();
    ASSERT_TRUE(h.StepUntilInitialized());
    h.Restart();
    h.kit.files.Write(Pendravik::SettingsFileName, "{second");
    // The restarted kit gets a clock set to the same moment, so both kept files want the same name
    // and the second has to take the suffix -2.
    h.kit.engine->SetWallClock(FixedClock());
    h.Make(kOffline).Init();
    ASSERT_TRUE(h.StepUntilInitialized());
    EXPECT_EQ(h.kit.files.Read(kSettingsAside).text, "{first");
    EXPECT_EQ(h.kit.files.Read(std::string(kSettingsAside) + "-2").text, "{second");
}

// A wrong type in one member is milder than unreadable text: only that member falls back to its
// default, here level 0. The file is still set aside before it is overwritten, since saving would
// lose the odd value.
TEST(PendravikTest, ASettingsMemberOfTheWrongTypeKeepsItsDefaultAndTheOtherMembersAreRead) {
    PendravikHarness h;
    h.kit.engine->SetWallClock(FixedClock());
    const std::string text = R"({"deviceId": "kept 1", "source": "ads", "level": "three", "noads": true})";
    h.kit.files.Write(Pendravik::SettingsFileName, text);
    testsupport::LogCapture log;
    h.Make(kOffline).Init();
    ASSERT_TRUE(h.StepUntilInitialized());
    EXPECT_EQ(h.library->DeviceId(), "kept 1");
    // A saved id was read, so the device must not be asked for one.
    EXPECT_EQ(h.device.uniqueIdCalls, 0);
    EXPECT_FALSE(h.library->InterstitialAvailable("any"));  // the bought ad removal holds
    EXPECT_EQ(CountLines(log, "level holds the text \"three\" where an integer belongs"), 1u);
    EXPECT_FALSE(log.Contains("Pendravik save file was invalid!"));
    // The file as it was survives; the one in place holds what was read.
    EXPECT_EQ(h.kit.files.Read(kSettingsAside).text, text);
    const kit::PendravikSavedSettings saved = *h.SavedFile();
    EXPECT_EQ(std::tie(saved.deviceId, saved.source, saved.level, saved.noads),
              std::make_tuple("kept 1", "ads", 0, true));
}

TEST(PendravikTest, AFailedSettingsSaveKeepsTheStateInMemory) {
    PendravikHarness h;
    // Set before the library is made, so the first save of a new device id already fails. The
    // start must still finish, and events must carry the id held in memory.
    h.kit.files.FailWritesTo(std::string(Pendravik::SettingsFileName));
    testsupport::LogCapture log;
    h.Make(kOffline).Init();
    ASSERT_TRUE(h.StepUntilInitialized());
    EXPECT_TRUE(log.Contains("Setting save exception: "));
    EXPECT_EQ(h.library->DeviceId(), "device 1/a");
    EXPECT_EQ(h.java.events.at(0).deviceId, "device 1/a");
}

TEST(PendravikTest, TheAdvertisingIdLookUpIsWaitedForAtMostFiveSeconds) {
    {
        SCOPED_TRACE("the Java side answers after 2 s");
        PendravikHarness h;
        h.java.checking = true;
        h.Make(kOffline).Init();
        // Two seconds are 120 frames with the look-up still open; the state must not move on until
        // the flag clears, and then must do so within a second.
        h.StepSeconds(2);
        EXPECT_EQ(h.library->GetState(), IPlatformLibraryView::State::Initializing);
        h.java.checking = false;
        ASSERT_TRUE(h.StepUntilInitialized(1));
        EXPECT_EQ(h.library->DeviceIdfa(), "idfa 1");
    }
    {
        SCOPED_TRACE("the Java side never clears its flag");
        PendravikHarness h;
        h.java.checking = true;
        testsupport::LogCapture log;
        h.Make(kOffline).Init();
        // 4.9 seconds are 294 frames, just short of the 300 that make five seconds. The next call
        // allows one more second, so the limit is pinned between 4.9 and 5.9.
        h.StepSeconds(4.9);
        EXPECT_EQ(h.library->GetState(), IPlatformLibraryView::State::Initializing);
        ASSERT_TRUE(h.StepUntilInitialized(1));
        EXPECT_TRUE(log.Contains("Advertising id look-up took more than 5s; going on without it"));
        EXPECT_EQ(h.java.events.at(0).advertisingId, "");
        // Waiting polls the flag and does not start the look-up again.
        EXPECT_EQ(h.java.lookups, 1);
    }
}

TEST(PendravikTest, EngineExceptionsGoOutAfterInitializationAtMostOncePerFiveSeconds) {
    PendravikHarness h;
    h.java.checking = true;
    h.Make(kOffline).Init();
    // Raised while the library is still initializing, so it is neither sent nor kept for later;
    // the first exception sent below is another one.
    engine::Console::LogException("before", "at Start()");
    h.java.checking = false;
    ASSERT_TRUE(h.StepUntilInitialized());

    engine::Console::LogError("an error is not an exception");
    engine::Console::LogException("boom", "at Update()");
    // Falls inside the five seconds after the one before it and is lost, not delayed: the second
    // event sent is the one logged after the pause.
    engine::Console::LogException("too soon", "at Update()");
    h.StepSeconds(5.1);
    engine::Console::LogException("later", "at LateUpdate()");

    const auto sent = h.java.Named("engine_exception");
    ASSERT_EQ(sent.size(), 2u);
    const engine::Json first = engine::Json::parse(sent[0].context);
    EXPECT_EQ(first["scene"], h.kit.engine->ActiveScene().Name());
    EXPECT_EQ(first["exception"], "boom");
    EXPECT_EQ(first["stackTrace"], "at Update()");
    EXPECT_EQ(engine::Json::parse(sent[1].context)["exception"], "later");
}

// Unlike the settings file, a cache with one member of the wrong type is refused as a whole, and
// the built-in copy is used instead.
TEST(PendravikTest, ABrokenCacheIsKeptAsideAndTheBuiltInCopyLoaded) {
    struct Case {
        const char* what;
        std::string text;
        bool broken;
    };
    const Case cases[] = {
        {"number beyond a double",
         R"({"version": "c", "game_config": {"adConfig": {"skipAfterAppStart": 1e400}}})", true},
        {"member of the wrong type", R"({"version": 7})", true},
        {"not an object", R"(["version"])", true},
        {"truncated", R"({"version": "c")", true},
        {"binary bytes", std::string("\x00\xff\x01{", 4), true},
        // An empty cache is no copy at all: the built-in one is read, nothing is reported.
        {"empty", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PendravikHarness h;
        h.kit.engine->SetWallClock(FixedClock());
        // The cache goes into the writable files under the bare name, while the built-in copy sits
        // in the resources folder with .json added, so damaging one leaves the other intact.
        h.kit.files.Write(pendraviktest::kBuiltInName, c.text);
        h.Make(kOffline).Init();
        ASSERT_TRUE(h.StepUntilInitialized());
        EXPECT_EQ(h.library->RemoteConfigVersion(), "builtin-1");
        EXPECT_TRUE(h.kit.output->Has("L:[PendravikRemoteConfig] Local config loaded"));
        int reported = 0;
        // Searching backwards from position 0 can only match at the start of the line, which makes
        // this a prefix test.
        for (const std::string& line : h.kit.output->Lines())
            reported +=
                line.rfind("E:[PendravikRemoteConfig] LoadLocalGameConfig Resources exception: ", 0) == 0;
        EXPECT_EQ(reported, c.broken ? 1 : 0);
        const std::string aside = std::string(pendraviktest::kBuiltInName) + ".unreadable-20261229-123000";
        EXPECT_EQ(h.kit.files.Exists(aside), c.broken);
        if (c.broken) {
            EXPECT_EQ(h.kit.files.Read(aside).text, c.text);
            // The broken cache is moved, not copied, and loading the built-in copy does not write
            // a new cache in its place.
            EXPECT_FALSE(h.kit.files.Exists(pendraviktest::kBuiltInName));
        }
    }
}

TEST(PendravikTest, TheTokenGoesOnlyOverHttps) {
    PendravikHarness h;
    // Passes a real HTTP client, so the refusal comes from the address check and not from a
    // missing client. The start still completes, on the built-in copy.
    h.Make("http://configs.example.com", true).Init();
    ASSERT_TRUE(h.StepUntilInitialized());
    EXPECT_TRUE(h.kit.output->Has(
        "E:[PendravikRemoteConfig] Error: the configuration host is not HTTPS; the request is not sent"));
    for (const std::string& line : h.kit.output->Lines())
        EXPECT_EQ(line.find(pendraviktest::kToken), std::string::npos) << line;
}

namespace {

// Coins lies directly in the document's game_config, beside the kit's own sections. Its default of
// 0 differs from the 5 in the document, so a section that was never read would show.
struct GameSection : kit::ZelvantoConfig {
    int Coins = 0;
    template <class V>
    void Visit(V& v) {
        v("Coins", Coins);
    }
};

}  // namespace

TEST(PendravikTest, TheKitStartsOnTheBuiltInConfigurationWithoutNetwork) {
    PendravikHarness h;
    h.Make(kOffline);
    // Kept under its concrete type so that its request and launch counters can be read after the
    // kit has taken it as a dependency.
    auto review = std::make_shared<adapters::LocalInAppReview>();
    kit::ZelvantoDependencies deps = h.kit.Deps();
    deps.platform = h.library;
    deps.pendravikEvents = h.library;
    deps.inAppReview = review;
    Zelvanto::Install(deps);
    Zelvanto::Create(deps);
    ASSERT_GT(h.kit.StepUntilInitialized(), 0);
    // Gives the analytics pipeline two more frames to pass game_start on to the Java side.
    h.kit.Step(2);

    // The studio hears the start first, then the kit's game start through the analytics pipeline.
    EXPECT_EQ(h.java.Names(), (std::vector<std::string>{"app_start", "game_start"}));
    EXPECT_EQ(Zelvanto::Data().CurrentConfigVersion(), "builtin-1");
    EXPECT_EQ(Zelvanto::Data().SessionTracking().minimalGapBetweenSessions, 77);
    ASSERT_NE(Zelvanto::Data().GetCustomConfig<GameSection>(), nullptr);
    EXPECT_EQ(Zelvanto::Data().GetCustomConfig<GameSection>()->Coins, 5);

    h.library->ShowRatePopup();
    h.kit.Step(2);
    EXPECT_TRUE(h.kit.output->Has("L:[AppStoreService] Zelvanto ShowRateUsDialog"));
    EXPECT_EQ(review->Requests(), 1);
    EXPECT_EQ(review->Launches(), 1);

    // Runs for 70 more frames, a little over a second, so that a late complaint about a missing
    // configuration would have time to appear.
    h.kit.Step(70);
    EXPECT_FALSE(h.kit.output->Has("E:[Zelvanto] Remote config is not set", true));
}
