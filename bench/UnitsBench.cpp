/*
 * Times the two things units do most: switching state, and being ticked while idle. Both
 * benchmarks build their units through the Level fixture, which owns an engine, a container and a
 * context with the tick service bound. They step the engine once before timing, so that the
 * measured loop works on started units.
 */
#include <benchmark/benchmark.h>

#include "engine/di/Container.h"
#include "engine/navigation/NavAgent.h"
#include "engine/runtime/Engine.h"
#include "infrastructure/ticks/TicksService.h"
#include "level/units/Unit.h"
#include "level/units/UnitAnimator.h"
#include "level/units/UnitIdleState.h"
#include "level/units/UnitSearchState.h"
#include "level/units/UnitStateMachine.h"

namespace {

constexpr int kUnits = 1000;

struct Level {
    Level() {
        level.Bind<game::TicksService>();
        level.Start();
    }
    game::UnitStateMachine& MakeUnit() {
        // Filled in by the callback, which therefore has to run before Instantiate returns; the
        // reference handed out is taken from it.
        game::UnitStateMachine* machine = nullptr;
        level.Instantiate("Unit", [&](engine::GameObject& o) {
            auto& agent = o.AddComponent<engine::NavAgent>();
            auto& body = o.AddComponent<game::Unit>();
            body.SetMeshAgent(&agent);
            machine = &o.AddComponent<game::UnitStateMachine>();
            machine->SetUnit(&body);
            machine->SetMeshAgent(&agent);
            machine->SetUnitAnimator(&o.AddComponent<game::UnitAnimator>());
        });
        return *machine;
    }

    // The order of these members matters: the container is built from the engine and the context
    // from the container, and the constructor body uses the context.
    engine::Engine engine;
    engine::Container container{engine};
    engine::Context& level = container.CreateContext("Level");
};

// One keyed switch of a started unit: exit, table look-up, entry.
void BM_UnitKeyedSwitch(benchmark::State& state) {
    Level l;
    game::UnitStateMachine& machine = l.MakeUnit();
    l.engine.Step(1.0 / 60);
    for (auto _ : state) {
        machine.SearchPoint();
        machine.Idle();
    }
    // An iteration makes two switches, so the rate is per switch and not per pair.
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_UnitKeyedSwitch);

// The tick walk of a frame over 1,000 idle units, each gathering time towards its next poll.
void BM_IdleUnitsTick(benchmark::State& state) {
    Level l;
    for (int i = 0; i < kUnits; ++i)
        l.MakeUnit();
    l.engine.Step(1.0 / 60);
    game::TicksService& ticks = l.level.Resolve<game::TicksService>();
    for (auto _ : state)
        ticks.Tick();
    state.counters["units"] = static_cast<double>(ticks.TickCount());
}
BENCHMARK(BM_IdleUnitsTick)->Unit(benchmark::kMicrosecond);

}  // namespace
