/*
 * Runs one session of the game from its options to an exit code. The script is read and the data
 * folder locked first; then the engine, its services, the app context and the publisher kit are
 * built in order of need, and the first scene is loaded. A headless run steps a virtual clock up
 * to a time or through a script, while a windowed run follows the real clock until it is closed,
 * signalled or out of time. Most objects are locals of one function, so their order of declaration
 * is also their reversed order of destruction.
 */
#include "app/Application.h"

#include <algorithm>
#include <atomic>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <ostream>
#include <sstream>

#include <fmt/format.h>

#include "adapters/ads/LocalAdMediationSdk.h"
#include "adapters/ads/LocalAdOverlay.h"
#include "adapters/ads/LocalAdQualitySdk.h"
#include "adapters/ads/LocalAdsSettings.h"
#include "adapters/ads/LocalConsentPlatform.h"
#include "adapters/ads/LocalHeaderBiddingSdk.h"
#include "adapters/analytics/LocalHostedAnalytics.h"
#include "adapters/attribution/LocalAttributionSdk.h"
#include "adapters/backend/LocalBackendSdk.h"
#include "adapters/backend/LocalCrashReporter.h"
#include "adapters/backend/BackendFunctions.h"
#include "adapters/backend/EmbeddedBackendClient.h"
#include "adapters/backend/BackendLeagues.h"
#include "adapters/backend/EmbeddedBackendServer.h"
#include "adapters/device/DeviceInfo.h"
#include "adapters/device/Haptics.h"
#include "adapters/javaside/LocalJavaSide.h"
#include "adapters/javaside/LocalPendravikJava.h"
#include "adapters/review/InAppReview.h"
#include "app/AppVersion.h"
#include "app/RunDump.h"
#include "app/Script.h"
#include "app/ScriptRunner.h"
#include "engine/crypto/RandomBytes.h"
#include "engine/di/Container.h"
#include "engine/io/DataFolder.h"
#include "engine/io/DataFolderLock.h"
#include "engine/io/LocalFileService.h"
#include "engine/io/Preferences.h"
#include "app/BackendChoice.h"
#include "engine/net/HttpClient.h"
#include "engine/resources/ResourceStore.h"
#include "engine/resources/SceneFile.h"
#include "engine/resources/TemplateInstantiator.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/RealClockDriver.h"
#include "engine/runtime/VirtualClockDriver.h"
#include "engine/scene/SceneManager.h"
#include "frontend/FrontEnd.h"
#include "infrastructure/bootstrap/DailyResetFlags.h"
#include "infrastructure/bootstrap/GameBootstrap.h"
#include "infrastructure/content/GameContent.h"
#include "infrastructure/input/InputSettings.h"
#include "infrastructure/installers/ProjectServicesInstaller.h"
#include "infrastructure/shared/GameExtensions.h"
#include "infrastructure/save/SaveCipherSettings.h"
#include "infrastructure/save/SaveLoadService.h"
#include "infrastructure/scenes/ISceneLoadGate.h"
#include "infrastructure/scenes/SceneLoaderSettings.h"
#include "infrastructure/shared/GameLayers.h"
#include "kit/core/Zelvanto.h"
#include "kit/platform/Pendravik.h"
#include "level/battle/BattleCounters.h"
#include "level/orders/ServedCounter.h"

namespace app {

namespace {

// The scene the application loads first; it loads the save and asks for the level.
constexpr std::string_view kFirstScene = "Bootstrap";

// Shared by the signal handler and the real-clock loop, which looks at it once per frame.
std::atomic<bool> g_stopRequested{false};

// A handler may do very little, so it only raises the flag; the loop then leaves normally and the
// usual shutdown runs.
extern "C" void OnSignal(int) {
    g_stopRequested = true;
}

void PrintStatus(engine::Engine& e, std::ostream& out) {
    const engine::Time& t = e.GetTime();
    out << fmt::format("t={:.2f}s frames={} scenes={} objects={} kit={}\n", t.RealtimeSinceStartup(),
                       t.FrameCount(), e.Scenes().size(), e.ObjectCount(),
                       kit::Zelvanto::Initialized() ? "initialized" : "starting");
    // Flushed so that a reader of a pipe sees each status line when it is printed.
    out.flush();
}

// The script's actions, or the error that keeps the run from starting.
ScriptParseResult LoadScript(const std::string& path) {
    ScriptParseResult r;
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    // A folder can be opened as a stream on some systems and fails only when read, so it is turned
    // away here with a clearer message. A missing path passes this check and fails at the open
    // below.
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        r.error = "cannot read the script '" + path + "': it is not a file";
        return r;
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    if (in)
        text << in.rdbuf();
    // The input stream is tested, not the text stream: copying an empty file sets the failure bit
    // on the text stream only, so an empty script still goes to the parser.
    if (!in || in.bad()) {
        r.error = "cannot read the script '" + path + "'";
        return r;
    }
    return ParseScript(text.str());
}

}  // namespace

// Errors go to the standard error stream unless the caller gives another one.
int RunApplication(const Options& options, std::ostream& out) {
    return RunApplication(options, out, std::cerr);
}

int RunApplication(const Options& options, std::ostream& out, std::ostream& err) {
    return RunApplication(options, out, err, RunHooks{});
}

// Returns 0 after a normal run, 1 when the screenshot cannot be written, 2 for a script that
// cannot be read, parsed or run or a screenshot without a display, and 3 when the data folder is
// taken.
int RunApplication(const Options& options, std::ostream& out, std::ostream& err, const RunHooks& hooks) {
    std::vector<ScriptAction> script;
    // Done before the folder is locked or anything is built, so a bad script ends the run without
    // touching the data folder.
    if (options.script) {
        ScriptParseResult parsed = LoadScript(*options.script);
        if (!parsed.error.empty()) {
            err << "anvilworks: " << parsed.error << "\n";
            return 2;
        }
        script = std::move(parsed.actions);
    }
    // One game per data folder, taken before anything opens a file of it and held to the end.
    const engine::DataFolderLock folderLock(engine::ResolveDataFolder());
    // Only a lock held by another game ends the run. When locking itself fails, the run goes on
    // with a warning.
    if (folderLock.GetState() == engine::DataFolderLock::State::Busy) {
        err << "anvilworks: another game is running on this data folder\n";
        return 3;
    }
    if (!folderLock.Held())
        err << "anvilworks: the data folder cannot be locked (" << folderLock.Error()
            << "); running anyway\n";
    // These counters are static and would otherwise carry over from an earlier run in the same
    // process.
    game::ServedCounter::Reset();
    game::BattleCounters::Reset();
    // Each run starts like a new process: a save folder without files gives a new save.
    game::SaveLoadService::ResetStorage();
    game::GameExtensions::CurrentWorldState = game::WorldState::Core;
    game::DailyResetFlags::Reset();

    // A window when a display is there; otherwise the headless run, said in one line.
    bool headless = options.headless;
    std::unique_ptr<frontend::FrontEnd> frontEnd;
    if (!headless) {
        std::string why;
        frontEnd = frontend::FrontEnd::Open({.title = "Anvilworks",
                                             .resourcesRoot = engine::ResourceStore::DefaultRoot(),
                                             .softwareRenderer = false,
                                             .hidden = false},
                                            why);
        // Without a display the run falls back to headless, except when a screenshot was asked
        // for, which needs a window to draw.
        if (!frontEnd) {
            if (options.screenshot) {
                err << "anvilworks: --screenshot needs a display (" << why << ")\n";
                return 2;
            }
            out << "anvilworks: no display (" << why << "), running headless\n";
            // From here on the fallback is treated like a requested headless run: it gets the
            // virtual clock, the following wall clock and the kit's virtual timings.
            headless = true;
        }
    }

    // Wall-clock seconds a background trip lasts beyond the one second the run steps through it.
    double awayExtra = 0;
    // Declared before the services that hold a reference to it, so it is destroyed after them.
    // awayExtra stands above it because the wall clock set below reads that variable by reference.
    engine::Engine e;
    game::GameLayers::Name(e.GetLayers());
    e.SetRandom(std::make_unique<engine::SeededRandom>(options.seed));
    if (headless) {
        // The wall clock follows the virtual clock, so a run does not depend on the machine's speed.
        // Set before anything keeps the engine's clock.
        const engine::WallTime origin =
            options.clockStart ? engine::WallTime(*options.clockStart) : engine::SystemWallClock().UtcNow();
        e.SetWallClock(std::make_unique<engine::FollowingWallClock>(
            origin, [&e, &awayExtra] { return e.GetTime().RealtimeSinceStartup() + awayExtra; }));
    }
    engine::ContentRegistry content;
    game::RegisterGameContent(content);
    engine::ResourceStore resources(engine::ResourceStore::DefaultRoot(), content);
    if (frontEnd)
        frontEnd->UseResources(&resources);
    engine::TemplateInstantiator instantiator(e, resources);
    engine::LocalFileService files(engine::ResolveDataFolder());
    engine::Preferences preferences(files, e.WallClock());
    engine::SecureRandomBytes randomBytes;
    adapters::LocalHaptics haptics;
    game::SceneLoadGate loadGate;
    // The backend and the network come before the app context, whose services use them, and go after it.
    // The shared backend when a server is named, else this install's own.
    BackendChoice backendChoice(e, game::BackendSettings::Load(resources), files.Root(), randomBytes);
    // Points into backendChoice, so it is valid only as long as that object lives.
    adapters::IBackend* const backendClient = &backendChoice.Client();
    // After what its answers reach: it joins its worker threads when it goes.
    adapters::LocalBackendSdk backend(e.Outside(), files);
    engine::HttpClient http(e);
    engine::Container container(e);
    engine::SceneManager scenes(e, container);
    engine::RegisterSceneFiles(scenes, resources, instantiator);
    game::ProjectServicesInstaller project({e, scenes, files, resources, randomBytes, haptics, loadGate,
                                            game::SaveCipherSettings::Load(resources),
                                            game::SceneLoaderSettings::Load(resources),
                                            game::InputSettings::Load(resources), instantiator});
    // The online services are handed over before the bindings are installed, and the tutorial
    // setting is bound before the context starts.
    project.SetOnline({backend, *backendClient, http});
    project.InstallBindings(container.App());
    game::TutorialSetting tutorial{!options.noTutorial};
    container.App().Bind<game::TutorialSetting>().FromInstance(tutorial);
    container.App().Start();

    // The publisher kit comes first: its start-up routine runs beside everything else. Headless, its
    // process and activity times follow the virtual clock too.
    adapters::LocalJavaSide javaSide(
        headless ? adapters::LocalJavaSide::TimeSource([&e] { return e.GetTime().RealtimeSinceStartup(); })
                 : adapters::LocalJavaSide::TimeSource());
    adapters::LocalCrashReporter crashReporter(files);
    adapters::LocalDeviceInfo device(adapters::ReadLocalDeviceFacts(std::string(generated::kAppVersion)),
                                     preferences, randomBytes);
    // The advertising id of this machine is a setting; none by default.
    const std::string advertisingId = engine::ProcessEnvironment("ANVILWORKS_ADVERTISING_ID").value_or("");
    adapters::LocalPendravikJava pendravikJava(files.Root(), advertisingId);
    const std::shared_ptr<kit::Pendravik> pendravik =
        kit::Pendravik::Create({.engine = e,
                                .files = files,
                                .resources = resources,
                                .device = device,
                                .java = pendravikJava,
                                .javaSide = javaSide,
                                .http = &http,
                                .server = kit::PendravikServerSettings::Load(resources)});
    kit::ZelvantoDependencies kitDependencies{e,        preferences, resources,     randomBytes,
                                              javaSide, backend,     crashReporter, backendClient->Functions()};
    // One object fills both roles, so the platform and its events share the same state.
    kitDependencies.platform = pendravik;
    kitDependencies.pendravikEvents = pendravik;
    kitDependencies.inAppReview = std::make_shared<adapters::LocalInAppReview>();
    kitDependencies.hostedAnalytics = std::make_shared<adapters::LocalHostedAnalytics>(files.Root());
    kitDependencies.attribution = std::make_shared<adapters::LocalAttributionSdk>(e.Outside(), files.Root());
    const adapters::LocalAdsSettings adsSettings = adapters::LocalAdsSettings::Load(resources);
    // Mediation and consent get the same overlay object, and each keeps a share of it.
    auto adOverlay = std::make_shared<adapters::LocalAdOverlay>(e);
    kitDependencies.ads =
        adapters::AdSdks{std::make_shared<adapters::LocalAdMediationSdk>(e, adsSettings.Mediation, adOverlay),
                         std::make_shared<adapters::LocalHeaderBiddingSdk>(e, adsSettings.HeaderBidding),
                         std::make_shared<adapters::LocalAdQualitySdk>(e, adsSettings.AdQuality),
                         std::make_shared<adapters::LocalConsentPlatform>(e, preferences, adsSettings.Consent,
                                                                          adOverlay, headless),
                         std::make_shared<adapters::FixedNetworkReachability>(adsSettings.Reachability)};
    // The dependencies are moved away here and must not be read afterwards. Several of them are
    // references to locals above, which must outlive the kit.
    kit::Zelvanto::Create(std::move(kitDependencies));
    // Declared after the objects the kit refers to, so its destructor runs before theirs and
    // clears the kit's static state while they still exist. It covers every return below,
    // including the one for a failed script.
    struct KitReset {
        ~KitReset() { kit::Zelvanto::ResetStaticState(); }
    } kitReset;

    // Asked for only after the kit has been created, so the first scene can count on the kit being
    // there.
    scenes.LoadAsync(std::string(kFirstScene), engine::LoadSceneMode::Single);

    const std::optional<double> pauseAt = options.pauseAt;
    bool inBackground = false, backFromBackground = false;
    // Whether the run has reached a point of the background trip.
    auto followPause = [&](double now) {
        if (!pauseAt)
            return;
        // The small tolerance lets a sum of frame times that ends a hair below the mark still
        // count as having reached it.
        if (!inBackground && now + 1e-7 >= *pauseAt) {
            e.EnterBackground();
            inBackground = true;
        }
        if (inBackground && !backFromBackground && now + 1e-7 >= *pauseAt + 1.0) {
            // One second has already passed on the run's own clock, so only the rest is added: an
            // absence of 3600 s adds 3599. This comes before the return, so that code reacting to
            // it already reads the later wall clock.
            if (options.away)
                awayExtra += *options.away - 1.0;
            e.ReturnFromBackground();
            backFromBackground = true;
        }
    };
    // The dump is written before the scenes quit, since it describes the state they are in at the
    // end of the run.
    auto finish = [&] {
        if (options.dump) {
            out << DumpRun(e, scenes) << "\n";
            out.flush();
        }
        scenes.Quit();
        return 0;
    };

    if (headless) {
        engine::VirtualClockDriver driver(e);
        int nextSecond = 1;
        auto now = [&] { return e.GetTime().RealtimeSinceStartup(); };
        // Both the script and the timed run advance through this one step, so status lines and the
        // background trip work the same in either.
        auto stepFrame = [&] {
            driver.StepFrame();
            // A loop, so a frame that crosses several whole seconds prints a line for each, and
            // the count of lines does not depend on the frame length.
            while (now() + 1e-7 >= nextSecond) {
                PrintStatus(e, out);
                ++nextSecond;
            }
            followPause(now());
        };
        auto runTo = [&](double until) {
            // Stops at the first frame that reaches the time, and does nothing when that time has
            // already passed.
            while (now() + 1e-7 < until)
                stepFrame();
        };
        if (options.script) {
            // The runner gets two ways to move time: a single frame, or a number of seconds
            // counted from the present moment.
            ScriptRunner runner(e, scenes, {stepFrame, [&](double seconds) { runTo(now() + seconds); }});
            // A failed script still quits the scenes, but it skips the dump and returns 2.
            if (const std::string error = runner.Run(script); !error.empty()) {
                err << "anvilworks: " << error << "\n";
                scenes.Quit();
                return 2;
            }
            // A script's run lasts as long as the script, or to --seconds when that is later.
            if (options.seconds)
                runTo(*options.seconds);
        } else {
            // Without a script or a given length, a headless run lasts 10 seconds of virtual time.
            runTo(options.seconds.value_or(10.0));
        }
        return finish();
    }

    // Cleared before the handlers are set, because the flag is static and a signal from an earlier
    // run in this process would end this one at once.
    g_stopRequested = false;
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    engine::RealClockDriver driver(e);
    double nextStatus = 1.0;
    // The function's answer decides whether to stop: true ends the loop. All the work of a frame
    // outside the engine is done in it.
    driver.RunUntil([&] {
        const double now = e.GetTime().RealtimeSinceStartup();
        followPause(now);
        // At most one line per frame is printed; after a long stall the missed seconds catch up
        // one frame at a time.
        if (now >= nextStatus) {
            PrintStatus(e, out);
            nextStatus += 1.0;
        }
        // The window shows the frame just stepped and takes the input of the next one; closing it
        // quits as a signal does.
        bool closed = false;
        // Without a window, closed stays false, so only a signal or the time limit ends the run.
        if (frontEnd) {
            closed = frontEnd->PumpEvents(e);
            frontEnd->Draw(e);
        }
        return closed || g_stopRequested.load() || (options.seconds && now >= *options.seconds);
    });
    int code = 0;
    if (frontEnd) {
        std::string error;
        // One more draw after the loop gives the last frame, which also goes to the screenshot
        // file when one was named. A failure changes the exit code, but the shutdown below still
        // runs.
        if (!frontEnd->Draw(e, options.screenshot, error)) {
            err << "anvilworks: cannot write the screenshot '" << *options.screenshot << "': " << error
                << "\n";
            code = 1;
        }
        // The hook is called before finish, so it sees the engine with its scenes still loaded.
        if (hooks.lastFrame)
            hooks.lastFrame(e, frontEnd->LastFrame());
    }
    // Its own result is always 0 and is dropped here, so that a failed screenshot still shows in
    // the exit code.
    finish();
    return code;
}

}  // namespace app
