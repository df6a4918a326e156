/*
 * Measures what one engine step costs while thousands of coroutines wait on it, with a benchmark
 * for each way of waiting. Each benchmark builds its own engine, starts endless coroutines that
 * share one resume counter, and then times only Step with a fixed frame of 1/60 s. The coroutines
 * loop forever, so the load stays the same from the first iteration to the last. Where the counter
 * is reported, it is divided by the iterations to show that the waits really came due.
 */
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "engine/async/RoutineScheduler.h"
#include "engine/async/TaskScheduler.h"
#include "engine/core/Console.h"
#include "engine/runtime/Engine.h"

namespace {

using engine::Routine;

constexpr double kFrame = 1.0 / 60;

class Owner : public engine::Component {};

Routine EveryFrame(int64_t* resumes) {
    for (;;) {
        co_await engine::WaitFrame{};
        ++*resumes;
    }
}

Routine EverySecond(int64_t* resumes) {
    for (;;) {
        co_await engine::WaitSeconds{1.0};
        ++*resumes;
    }
}

engine::Task<void> EveryFrameAsTask(int64_t* resumes) {
    for (;;) {
        co_await engine::NextFrame();
        ++*resumes;
    }
}

// The target: 10,000 routines that wait one frame cost at most 2 ms a frame.
void BM_RoutinesWaitingOneFrame(benchmark::State& state) {
    engine::Console::SetEcho(false);
    // Declared before the engine so that it is destroyed after it: the coroutines keep its address
    // and write through it on each resume.
    int64_t resumes = 0;
    engine::Engine e;
    for (int64_t i = 0; i < state.range(0); ++i) e.Routines().Start(EveryFrame(&resumes));
    for (auto _ : state) e.Step(kFrame);
    // If each of 10,000 routines resumes once a step, this comes to about 10,000; a much lower
    // figure means the steps timed idle routines.
    state.counters["resumes/frame"] = static_cast<double>(resumes) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RoutinesWaitingOneFrame)->Arg(10000)->Unit(benchmark::kMillisecond);

// The same on 1,000 components, ten each.
void BM_ComponentRoutinesWaitingOneFrame(benchmark::State& state) {
    engine::Console::SetEcho(false);
    int64_t resumes = 0;
    engine::Engine e;
    std::vector<Owner*> owners;
    for (int i = 0; i < 1000; ++i) owners.push_back(&e.CreateObject("owner").AddComponent<Owner>());
    for (int64_t i = 0; i < state.range(0); ++i) {
        // The remainder deals the routines out in turn: routine 1234 goes to owner 234, and 10,000
        // routines give each of the 1,000 owners ten.
        owners[static_cast<size_t>(i) % owners.size()]->StartRoutine(EveryFrame(&resumes));
    }
    for (auto _ : state) e.Step(kFrame);
    state.counters["resumes/frame"] = static_cast<double>(resumes) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ComponentRoutinesWaitingOneFrame)->Arg(10000)->Unit(benchmark::kMillisecond);

// Mostly checks: a routine waiting a second is due one frame in sixty.
void BM_RoutinesWaitingSeconds(benchmark::State& state) {
    engine::Console::SetEcho(false);
    int64_t resumes = 0;
    engine::Engine e;
    for (int64_t i = 0; i < state.range(0); ++i) e.Routines().Start(EverySecond(&resumes));
    for (auto _ : state) e.Step(kFrame);
}
BENCHMARK(BM_RoutinesWaitingSeconds)->Arg(10000)->Unit(benchmark::kMillisecond);

// Task frames awaiting the next frame: one timer and one continuation each.
void BM_TasksAwaitingNextFrame(benchmark::State& state) {
    engine::Console::SetEcho(false);
    int64_t resumes = 0;
    engine::Engine e;
    // The returned Task is dropped at once, so the measurement relies on the coroutine living on
    // without it.
    for (int64_t i = 0; i < state.range(0); ++i) EveryFrameAsTask(&resumes);
    for (auto _ : state) e.Step(kFrame);
    state.counters["resumes/frame"] = static_cast<double>(resumes) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_TasksAwaitingNextFrame)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
