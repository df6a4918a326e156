#include <benchmark/benchmark.h>

#include <string>

#include "engine/input/Input.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/TweenHelpers.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace {

// 5,000 endless position tweens on as many objects; one frame of the engine each iteration.
void BM_FrameWith5000RunningTweens(benchmark::State& state) {
    engine::Engine e;
    for (int i = 0; i < 5000; ++i) {
        engine::GameObject& o = e.CreateObject("o");
        engine::TweenLocalMove(o.GetTransform(), {1, 2, 3}, 1.0f + static_cast<float>(i % 7) * 0.1f)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetEase(engine::Ease::OutQuad);
    }
    e.Step(1.0 / 60);
    for (auto _ : state)
        e.Step(1.0 / 60);
    state.SetItemsProcessed(state.iterations() * 5000);
}
BENCHMARK(BM_FrameWith5000RunningTweens)->Unit(benchmark::kMicrosecond);

// A canvas of 40 panels with 49 images each (2,001 nodes with the canvas); the tapped button is the
// first panel's first image, drawn first, so the hit test walks the whole tree to reach it.
struct TapTree {
    engine::Engine e;
    int clicks = 0;

    TapTree() {
        engine::GameObject& root = e.CreateObject<engine::RectTransform>("Canvas");
        root.AddComponent<engine::Canvas>();
        for (int p = 0; p < 40; ++p) {
            engine::GameObject& panel = e.CreateObject<engine::RectTransform>("panel", &root);
            auto& pr = static_cast<engine::RectTransform&>(panel.GetTransform());
            pr.Stretch();
            for (int i = 0; i < 49; ++i) {
                engine::GameObject& item = e.CreateObject<engine::RectTransform>("item", &panel);
                auto& r = static_cast<engine::RectTransform&>(item.GetTransform());
                r.SetSizeDelta({100, 100});
                r.SetAnchoredPosition(
                    {static_cast<float>((i % 7) * 120 - 360), static_cast<float>((i / 7) * 120)});
                item.AddComponent<engine::Image>();
                if (p == 0 && i == 0) {
                    r.SetAnchoredPosition({-500, -900});  // alone at (40, 60)
                    item.AddComponent<engine::Button>().AddClickListener([this] { ++clicks; });
                }
            }
        }
        e.Step(1.0 / 60);
    }
};

void BM_TapOn2000NodeTree(benchmark::State& state) {
    TapTree t;
    for (auto _ : state) {
        t.e.GetInput().InjectTap({40, 60});
        t.e.Step(1.0 / 60);  // down
        t.e.Step(1.0 / 60);  // up and click
    }
    if (t.clicks != static_cast<int>(state.iterations()))
        state.SkipWithError("the tap missed the button");
    state.SetLabel("two frames per tap");
}
BENCHMARK(BM_TapOn2000NodeTree)->Unit(benchmark::kMicrosecond);

// The same two frames without input, to tell the dispatch from the rest of the frame.
void BM_TwoIdleFramesOf2000NodeTree(benchmark::State& state) {
    TapTree t;
    for (auto _ : state) {
        t.e.Step(1.0 / 60);
        t.e.Step(1.0 / 60);
    }
}
BENCHMARK(BM_TwoIdleFramesOf2000NodeTree)->Unit(benchmark::kMicrosecond);

void BM_RaycastMiss2000NodeTree(benchmark::State& state) {
    TapTree t;
    for (auto _ : state)
        benchmark::DoNotOptimize(t.e.Ui().Raycast({1070, 10}));
}
BENCHMARK(BM_RaycastMiss2000NodeTree)->Unit(benchmark::kMicrosecond);

}  // namespace
