#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "KitTestSupport.h"
#include "adapters/backend/LocalBackendSdk.h"
#include "kit/core/LoggerService.h"

namespace {

using kit::Zelvanto;

// The hosted SDK's continuation on a worker thread while the main thread keeps stepping frames.
TEST(FirebaseInitThreaded, TheWorkerThreadContinuationReachesTheMainThreadThroughTheDispatcher) {
    kittest::KitHarness kit;
    kit.platform->config.exceptionTracking.enabled = true;
    engine::MemoryFileService sdkFiles;  // the worker's own: the memory service is not thread-safe
    adapters::LocalBackendSdk sdk(kit.engine->Outside(), sdkFiles);  // destroyed first: joins its worker
    kit::ZelvantoDependencies base = kit.Deps();
    Zelvanto::Create(kit::ZelvantoDependencies{.engine = base.engine,
                                               .preferences = base.preferences,
                                               .resources = base.resources,
                                               .randomBytes = base.randomBytes,
                                               .javaSide = base.javaSide,
                                               .backend = sdk,
                                               .crashReporter = base.crashReporter,
                                               .functions = base.functions,
                                               .platform = base.platform,
                                               .buildInfoText = base.buildInfoText});
    kit.Step(2);  // the tracker listens from the second step on
    engine::Console::LogError("an early game error");
    const size_t consoleOnly = Zelvanto::SharedLogger()->OutputCount();
    // The report may come before the kit has gone through its last steps.
    for (int i = 0; i < 2000 && (kit.reports.empty() || !Zelvanto::Initialized()); ++i) {
        kit.Step();
        if (Zelvanto::Initialized())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(Zelvanto::Initialized());
    EXPECT_EQ(Zelvanto::SharedLogger()->OutputCount(), consoleOnly + 2);
    ASSERT_EQ(kit.reports.size(), 1u);
    EXPECT_EQ(kit.reports[0]["message"], "an early game error");
    EXPECT_TRUE(kit.output->Has("L:[FirebaseInit] Firebase initialized @ 1.50s"));
}

}  // namespace
