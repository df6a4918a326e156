#include "app/Application.h"

#include <atomic>
#include <csignal>
#include <ostream>

#include <fmt/format.h>

#include "adapters/backend/LocalBackendSdk.h"
#include "adapters/backend/LocalCrashReporter.h"
#include "adapters/backend/LocalFunctionCaller.h"
#include "adapters/javaside/LocalJavaSide.h"
#include "engine/crypto/RandomBytes.h"
#include "engine/di/Container.h"
#include "engine/io/DataFolder.h"
#include "engine/io/LocalFileService.h"
#include "engine/io/Preferences.h"
#include "engine/net/HttpClient.h"
#include "engine/resources/ResourceStore.h"
#include "engine/resources/SceneFile.h"
#include "engine/resources/TemplateInstantiator.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/RealClockDriver.h"
#include "engine/runtime/VirtualClockDriver.h"
#include "engine/scene/SceneManager.h"
#include "infrastructure/content/GameContent.h"
#include "kit/core/Zelvanto.h"

namespace app {

namespace {

std::atomic<bool> g_stopRequested{false};

extern "C" void OnSignal(int) { g_stopRequested = true; }

void PrintStatus(engine::Engine& e, std::ostream& out) {
    const engine::Time& t = e.GetTime();
    out << fmt::format("t={:.2f}s frames={} scenes={} objects={} kit={}\n", t.RealtimeSinceStartup(),
                       t.FrameCount(), e.Scenes().size(), e.ObjectCount(),
                       kit::Zelvanto::Initialized() ? "initialized" : "starting");
    out.flush();
}

}  // namespace

int RunApplication(const Options& options, std::ostream& out) {
    engine::Engine e;
    e.SetRandom(std::make_unique<engine::SeededRandom>(options.seed));
    engine::ContentRegistry content;
    game::RegisterGameContent(content);
    engine::ResourceStore resources(engine::ResourceStore::DefaultRoot(), content);
    engine::TemplateInstantiator instantiator(e, resources);
    engine::Container container(e);
    engine::SceneManager scenes(e, container);
    engine::RegisterSceneFiles(scenes, resources, instantiator);
    container.App().Start();

    // The publisher kit comes first: its start-up routine runs beside everything else.
    engine::LocalFileService files(engine::ResolveDataFolder());
    engine::Preferences preferences(files);
    engine::SecureRandomBytes randomBytes;
    adapters::LocalJavaSide javaSide;
    adapters::LocalCrashReporter crashReporter(files);
    adapters::LocalFunctionCaller functions;
    // After what its answers reach: it joins its worker threads when it goes.
    adapters::LocalBackendSdk backend(files);
    engine::HttpClient http(e);
    kit::Zelvanto::Create(
        {e, preferences, resources, randomBytes, javaSide, backend, crashReporter, functions});
    struct KitReset {
        ~KitReset() { kit::Zelvanto::ResetStaticState(); }
    } kitReset;

    if (options.headless) {
        // The wall clock follows the virtual clock, so a run does not depend on the machine's speed.
        const engine::WallTime origin = engine::SystemWallClock().UtcNow();
        e.SetWallClock(std::make_unique<engine::FollowingWallClock>(
            origin, [&e] { return e.GetTime().RealtimeSinceStartup(); }));
        engine::VirtualClockDriver driver(e);
        const double seconds = options.seconds.value_or(10.0);
        driver.RunFor(seconds, [&](int) { PrintStatus(e, out); });
        scenes.Quit();
        return 0;
    }

    g_stopRequested = false;
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    engine::RealClockDriver driver(e);
    double nextStatus = 1.0;
    driver.RunUntil([&] {
        const double now = e.GetTime().RealtimeSinceStartup();
        if (now >= nextStatus) {
            PrintStatus(e, out);
            nextStatus += 1.0;
        }
        return g_stopRequested.load() || (options.seconds && now >= *options.seconds);
    });
    scenes.Quit();
    return 0;
}

}  // namespace app
