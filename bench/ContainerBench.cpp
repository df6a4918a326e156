/*
 * Measures what a lookup in the dependency container costs in four cases: a type bound in the
 * asked context, an interface, a type bound in the parent, and a type bound nowhere. Fixture fills
 * an app context and a level context, starts both and resolves the wanted services once. The timed
 * loops then ask the level context alone.
 */
#include <benchmark/benchmark.h>

#include <utility>

#include "engine/di/Container.h"
#include "engine/runtime/Engine.h"

namespace {

// Each N gives a distinct type, and so a binding of its own.
template <int N>
struct Service {
    int value = N;
};

struct IPrice {
    virtual ~IPrice() = default;
    virtual int Price() const = 0;
};
struct Seller : Service<1000>, IPrice {
    int Price() const override { return 3; }
};

// An app context and a level context with a few dozen bindings each, like the game's.
struct Fixture {
    template <int... N>
    static void BindMany(engine::Context& c, std::integer_sequence<int, N...>) {
        (c.Bind<Service<N>>(), ...);
    }

    Fixture() {
        // The fold in BindMany makes one binding per number: 8 in the app context and 33 in the
        // level.
        BindMany(container.App(), std::integer_sequence<int, 0, 1, 2, 3, 4, 5, 6, 7>{});
        BindMany(level, std::integer_sequence<int, 100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111,
                                              112, 113, 114, 115, 116, 117, 118, 119, 120, 121, 122, 123, 124,
                                              125, 126, 127, 128, 129, 130, 131, 132>{});
        level.Bind<Seller>().As<IPrice>();
        container.App().Start();
        level.Start();
        // First resolves happen here, so any construction they trigger stays out of the timed
        // loops.
        container.App().Resolve<Service<3>>();
        level.Resolve<Service<120>>();
        level.Resolve<IPrice>();
    }

    engine::Engine engine;
    engine::Container container{engine};
    engine::Context& level = container.CreateContext("Level");
};

void BM_ResolveBound(benchmark::State& state) {
    Fixture f;
    for (auto _ : state)
        benchmark::DoNotOptimize(&f.level.Resolve<Service<120>>());
}
BENCHMARK(BM_ResolveBound);

void BM_ResolveByInterface(benchmark::State& state) {
    Fixture f;
    for (auto _ : state)
        benchmark::DoNotOptimize(&f.level.Resolve<IPrice>());
}
BENCHMARK(BM_ResolveByInterface);

void BM_ResolveThroughOneParent(benchmark::State& state) {
    Fixture f;
    // Service<3> is bound in the app context and not in the level, so the level's own bindings
    // cannot answer.
    for (auto _ : state)
        benchmark::DoNotOptimize(&f.level.Resolve<Service<3>>());
}
BENCHMARK(BM_ResolveThroughOneParent);

void BM_TryResolveUnbound(benchmark::State& state) {
    Fixture f;
    // No context binds 9999, so this is the cost of a miss.
    for (auto _ : state)
        benchmark::DoNotOptimize(f.level.TryResolve<Service<9999>>());
}
BENCHMARK(BM_TryResolveUnbound);

}  // namespace
