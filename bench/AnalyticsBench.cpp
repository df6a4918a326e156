/*
 * Times one level-start event on its way through AnalyticsService to the outlets behind it. Setup
 * installs file-backed hosted and attribution sinks in a temporary folder, a counting sink, and an
 * environment of fixed answers, then creates and initialises the service. Work passes through a
 * dispatch queue that runs when drained, so a timed pass is a TrackEvent call followed by a Drain.
 */
#include <benchmark/benchmark.h>

#include <filesystem>

#include "adapters/analytics/LocalHostedAnalytics.h"
#include "adapters/attribution/LocalAttributionSdk.h"
#include "engine/io/MemoryFileService.h"
#include "engine/io/Preferences.h"
#include "engine/runtime/Engine.h"
#include "kit/analytics/AnalyticsService.h"
#include "kit/analytics/FirebaseEventBuilder.h"
#include "kit/analytics/LevelEvents.h"
#include "kit/core/Zelvanto.h"
#include "kit/core/ZelvantoMainThreadDispatcher.h"

namespace {

// Counts calls and does nothing else, so this outlet adds little more than a virtual call to the
// timing. SendAttribution is left out of the count.
class Sink : public kit::IPendravikEvents {
public:
    void SendEvent(std::string_view, std::string_view) override { ++calls; }
    void LevelStart(int) override { ++calls; }
    void LevelComplete(int, std::string_view) override { ++calls; }
    void LevelFail(int, std::string_view) override { ++calls; }
    void SendAttribution(std::string_view, std::string_view, std::string_view, std::string_view,
                         std::string_view, std::string_view) override {}
    int calls = 0;
};

// One level-1 start through the debug, hosted, platform and attribution outlets, file sinks included.
void BM_TrackEventThroughEveryOutlet(benchmark::State& state) {
    // Zelvanto keeps process-wide state, so it is reset here and again after the loop to keep runs
    // in the same binary apart.
    kit::Zelvanto::ResetStaticState();
    const auto folder = std::filesystem::temp_directory_path() / "anvil-analytics-bench";
    // Files left by an interrupted run would otherwise still be in the folder when the sinks
    // start.
    std::filesystem::remove_all(folder);
    engine::Engine engine;
    auto hosted = std::make_shared<adapters::LocalHostedAnalytics>(folder);
    auto attribution = std::make_shared<adapters::LocalAttributionSdk>(engine.Outside(), folder);
    kit::FirebaseEventBuilder::SetSdk(hosted);
    kit::FirebaseEventBuilder::SetFirebaseReady(true);

    engine::MemoryFileService files;
    engine::Preferences preferences(files, engine.WallClock());
    auto queue = std::make_shared<kit::DispatchQueue>();
    auto& owner = engine.CreateObject("dispatcher").AddComponent<kit::ZelvantoMainThreadDispatcher>(queue);

    kit::AnalyticsEnvironment env;
    env.realtime = [] { return 1.0; };
    env.kitInitialized = [] { return true; };
    env.debugDevice = [] { return false; };
    env.pendravik = std::make_shared<Sink>();
    env.attribution = attribution;
    env.adConfig = [] {
        kit::AdConfig c;
        c.adjustFirstLevelStartToken = "first";
        return c;
    };
    env.userId = [] { return std::string("user"); };
    kit::AnalyticsServiceDependencies deps{.threading = queue,
                                           .logger = kit::Zelvanto::SharedLogger(),
                                           .preferences = preferences,
                                           .adjustAppToken = "tok",
                                           .processTime = [] { return 1.f; },
                                           .environment = env};
    auto service = kit::AnalyticsService::Create({}, "v2", "v1", "b", nullptr, std::move(deps));
    kit::Zelvanto::Analytics().Initialize(service);
    // Runs whatever initialisation queued, so that the first timed pass does not pay for it.
    queue->Drain(owner);
    auto level = std::make_shared<kit::LevelContext>("main", 1, "Location_1");
    for (auto _ : state) {
        // The level context is shared between passes, but the event is allocated anew, so that
        // allocation is part of the result.
        service->TrackEvent(std::make_shared<kit::LevelStartEvent>(level));
        queue->Drain(owner);
    }
    kit::Zelvanto::ResetStaticState();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_TrackEventThroughEveryOutlet);

}  // namespace
