#include "app/Application.h"

#include <atomic>
#include <csignal>
#include <ostream>

#include <fmt/format.h>

#include "engine/di/Container.h"
#include "engine/resources/ResourceStore.h"
#include "engine/resources/SceneFile.h"
#include "engine/resources/TemplateInstantiator.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/RealClockDriver.h"
#include "engine/runtime/VirtualClockDriver.h"
#include "engine/scene/SceneManager.h"
#include "infrastructure/content/GameContent.h"

namespace app {

namespace {

std::atomic<bool> g_stopRequested{false};

extern "C" void OnSignal(int) { g_stopRequested = true; }

void PrintStatus(engine::Engine& e, std::ostream& out) {
    const engine::Time& t = e.GetTime();
    out << fmt::format("t={:.2f}s frames={} scenes={} objects={}\n", t.RealtimeSinceStartup(), t.FrameCount(),
                       e.Scenes().size(), e.ObjectCount());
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
