/*
 * Puts the engine's per-frame and per-event overhead next to a minimal baseline. One benchmark
 * steps an engine holding 10,000 components that do nothing but increment a counter, and another
 * does the same increments in a plain loop of virtual calls. The difference is what the frame loop
 * itself costs. The last one times raising an event with eight subscribers.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/runtime/Engine.h"

namespace {

constexpr int kComponents = 10000;

class Spinner : public engine::Component {
public:
    int ticks = 0;

protected:
    void Update() override { ++ticks; }
};

// The same work as Spinner, called through a bare loop of virtual calls.
struct BareBase {
    virtual ~BareBase() = default;
    virtual void Update() = 0;
};
struct BareSpinner : BareBase {
    int ticks = 0;
    void Update() override { ++ticks; }
};

void BM_FrameWith10kUpdatingComponents(benchmark::State& state) {
    engine::Engine e;
    for (int i = 0; i < kComponents; ++i) e.CreateObject("o").AddComponent<Spinner>();
    e.Step(1.0 / 60);  // start pass
    for (auto _ : state) e.Step(1.0 / 60);
    // Counting components rather than frames gives a rate per Update call, directly comparable
    // with the bare loop.
    state.SetItemsProcessed(state.iterations() * kComponents);
}
BENCHMARK(BM_FrameWith10kUpdatingComponents)->Unit(benchmark::kMicrosecond);

void BM_BareVirtualLoopOver10k(benchmark::State& state) {
    std::vector<std::unique_ptr<BareBase>> objects;
    for (int i = 0; i < kComponents; ++i) objects.push_back(std::make_unique<BareSpinner>());
    for (auto _ : state) {
        for (auto& o : objects) o->Update();
        // Makes the compiler treat the counters as observed, so it cannot merge or drop increments
        // across passes.
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kComponents);
}
BENCHMARK(BM_BareVirtualLoopOver10k)->Unit(benchmark::kMicrosecond);

void BM_RaiseEventWith8Handlers(benchmark::State& state) {
    engine::Event<int> e;
    int sum = 0;
    std::vector<engine::Subscription> subs;
    // The handlers hold sum by reference. The subscriptions are declared last, so they are
    // destroyed before both sum and the event. One Raise(1) adds 8.
    for (int i = 0; i < 8; ++i) subs.push_back(e.Subscribe([&sum](int v) { sum += v; }));
    for (auto _ : state) {
        e.Raise(1);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_RaiseEventWith8Handlers);

}  // namespace
