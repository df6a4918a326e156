#include <benchmark/benchmark.h>

#include "engine/di/Container.h"
#include "engine/runtime/Engine.h"
#include "infrastructure/ticks/ITick.h"
#include "infrastructure/ticks/MonoCache.h"
#include "infrastructure/ticks/TicksService.h"

namespace {

constexpr int kComponents = 10000;

// A unit-sized tick: a little state that changes every frame.
class Ticker : public game::MonoCache, public game::ITick {
public:
    void Tick() override { elapsed += 1; }
    int elapsed = 0;
};

// One walk of the tick list over 10,000 enabled components, as the container calls it each frame.
void BM_TicksServiceWalk(benchmark::State& state) {
    engine::Engine e;
    engine::Container container{e};
    engine::Context& level = container.CreateContext("Level");
    level.Bind<game::TicksService>();
    level.Start();
    for (int i = 0; i < kComponents; ++i)
        level.Instantiate("Unit", [](engine::GameObject& o) { o.AddComponent<Ticker>(); });
    game::TicksService& ticks = level.Resolve<game::TicksService>();
    for (auto _ : state)
        ticks.Tick();
    state.counters["components"] = static_cast<double>(ticks.TickCount());
}
BENCHMARK(BM_TicksServiceWalk)->Unit(benchmark::kMicrosecond);

}  // namespace
