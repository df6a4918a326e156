/*
 * Times the drawing of one frame of a crowded level with its HUD on the software renderer. The
 * scene is built once from world visuals and a canvas of images and texts, and the engine is
 * stepped once. The timed loop changes the gold text and calls Draw without stepping the engine
 * again, so game logic stays out of the result. A display is required, and without one the
 * benchmark is reported as skipped with an error.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/camera/Camera.h"
#include "engine/resources/ResourceStore.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/WorldVisual.h"
#include "frontend/FrontEnd.h"

namespace {

using engine::GameObject;

// Creates a child whose anchors and pivot all lie at the lower left corner, so r gives its offset
// from the parent's corner and its size directly. The cast is valid because the object is created
// with a RectTransform as its transform.
GameObject& Ui(engine::Engine& e, const std::string& name, GameObject& parent, engine::Rect r) {
    GameObject& o = e.CreateObject<engine::RectTransform>(name, &parent);
    auto& rt = static_cast<engine::RectTransform&>(o.GetTransform());
    rt.SetAnchors({0, 0}, {0, 0});
    rt.SetPivot({0, 0});
    rt.SetAnchoredPosition({r.x, r.y});
    rt.SetSizeDelta({r.width, r.height});
    return o;
}

// A busy level: six workshops with four slots each, forty customers and ten staff walking, order
// points and tip jars, and the HUD with its counters, a bottom bar, twenty world widgets with
// inline sprites and ten radial timers; the gold counter changes every frame.
void BM_DrawBusyLevelWithHud(benchmark::State& state) {
    const char* display = std::getenv("DISPLAY");
    // A DISPLAY that is set but empty counts as no display.
    if (!display || !*display) {
        state.SkipWithError("no display: run under Xvfb (xvfb-run) to measure the front end");
        return;
    }
    // Must come before the window is opened, since SDL consults it when it creates a renderer. The
    // final 1 replaces a value already in the environment, so results do not depend on the
    // machine's setting.
    setenv("SDL_RENDER_DRIVER", "software", 1);
    std::string error;
    auto front = frontend::FrontEnd::Open(
        {.title = "bench", .resourcesRoot = engine::ResourceStore::DefaultRoot(), .softwareRenderer = true, .hidden = false, .sound = false},
        error);
    // Opening can fail even with a display set, and the reason is passed on in the skip message.
    if (!front) {
        state.SkipWithError(("no window: " + error).c_str());
        return;
    }
    engine::Engine e;
    GameObject& cameraObject = e.CreateObject("Camera");
    cameraObject.GetTransform().SetPosition({0, 0, -10});
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.SetOrthographicSize(10);
    camera.MakeActive();
    // Creates one world object with a shape, a label and a sprite. Empty strings are passed for
    // objects that should have no label or sprite.
    auto visual = [&](const std::string& name, engine::Vector3 at, engine::Vector3 size, engine::WorldShapeKind shape,
                      engine::Color colour, const std::string& label, const std::string& sprite) {
        GameObject& o = e.CreateObject(name);
        o.GetTransform().SetPosition(at);
        auto& v = o.AddComponent<engine::WorldVisual>();
        v.SetShape(shape);
        v.SetSize(size);
        v.SetColor(colour);
        v.SetLabel(label);
        v.SetSpriteName(sprite);
    };
    const char* icons[] = {"Icon_Sword", "Icon_Axe", "Icon_Shield", "Icon_Dagger", "Icon_Crossbow", "Icon_Ingot"};
    for (int w = 0; w < 6; ++w) {
        // Two columns and three rows: workshop 0 is at (-4, -6) and workshop 5 at (4, 6).
        const float x = -4 + (w % 2) * 8, y = -6 + (w / 2) * 6;
        visual("Workshop" + std::to_string(w), {x, y, 0}, {3, 2, 2}, engine::WorldShapeKind::Box, {0.6f, 0.4f, 0.2f, 1},
               "Workshop " + std::to_string(w + 1), icons[w]);
        // Four slots one unit apart, centred below the workshop. For workshop 0 they run from x =
        // -5.5 to -2.5 at y = -7.6.
        for (int s = 0; s < 4; ++s)
            visual("Slot", {x - 1.5f + s, y - 1.6f, 0}, {0.8f, 0.8f, 0.8f}, engine::WorldShapeKind::Box, {0.5f, 0.5f, 0.5f, 1},
                   "", "");
    }
    // Five rows of ten. The first 40 units are blue and have no label, and the last 10 are green
    // and labelled, so units add ten texts to the frame.
    for (int u = 0; u < 50; ++u) {
        visual("Unit", {-5 + (u % 10) * 1.1f, -8 + (u / 10) * 3.3f, 0}, {0.6f, 1.2f, 0.6f}, engine::WorldShapeKind::Capsule,
               u < 40 ? engine::Color{0.2f, 0.5f, 0.9f, 1} : engine::Color{0.3f, 0.8f, 0.3f, 1}, u < 40 ? "" : "Goblin", "");
    }
    for (int p = 0; p < 4; ++p) {
        visual("OrderPoint", {-6 + p * 4.0f, 8, 0}, {1, 0.1f, 1}, engine::WorldShapeKind::Disc, {0.9f, 0.8f, 0.2f, 1}, "Order", "");
        visual("TipJar", {-5 + p * 4.0f, 8.5f, 0}, {0.6f, 0.8f, 0.6f}, engine::WorldShapeKind::Capsule, {0.8f, 0.6f, 0.1f, 1}, "Tips", "");
    }

    GameObject& canvasObject = e.CreateObject<engine::RectTransform>("UIRoot");
    canvasObject.AddComponent<engine::Canvas>();
    GameObject& top = Ui(e, "Top", canvasObject, {0, 1760, 1080, 160});
    top.AddComponent<engine::Image>().SetColor({0.1f, 0.1f, 0.15f, 0.8f});
    // Points at the first of the three counters, which the timed loop rewrites. The text component
    // belongs to the engine, which outlives the loop.
    engine::Text* gold = nullptr;
    for (int c = 0; c < 3; ++c) {
        Ui(e, "Icon", top, {40.0f + c * 340, 40, 80, 80}).AddComponent<engine::Image>();
        auto& t = Ui(e, "Text", top, {130.0f + c * 340, 40, 200, 80}).AddComponent<engine::Text>();
        t.SetText(c == 0 ? "0" : "<b>125</b>");
        t.SetFontSize(48);
        if (c == 0) gold = &t;
    }
    GameObject& bottom = Ui(e, "Bottom", canvasObject, {0, 0, 1080, 200});
    bottom.AddComponent<engine::Image>().SetColor({0.1f, 0.1f, 0.15f, 0.8f});
    // Five buttons, 212 units apart. The last spans 868 to 1058, inside the bar's width of 1080.
    for (int b = 0; b < 5; ++b) {
        GameObject& button = Ui(e, "Button", bottom, {20.0f + b * 212, 20, 190, 160});
        button.AddComponent<engine::Image>().SetColor({0.8f, 0.5f, 0.2f, 1});
        Ui(e, "Label", button, {0, 0, 190, 60}).AddComponent<engine::Text>().SetText("Shop");
    }
    // A grid of five columns and four rows, from (60, 400) to (860, 1300).
    for (int w = 0; w < 20; ++w) {
        GameObject& widget = Ui(e, "OrderInfoWidget", canvasObject, {60.0f + (w % 5) * 200, 400.0f + (w / 5) * 300, 160, 70});
        widget.AddComponent<engine::Image>().SetColor({1, 1, 1, 0.9f});
        auto& t = Ui(e, "Text", widget, {0, 0, 160, 70}).AddComponent<engine::Text>();
        // The sprite and colour tags make the text more than a plain run of letters, so markup
        // handling is part of the cost. The amounts run from +10 to +29.
        t.SetText("<sprite=0> <color=#226622>+" + std::to_string(10 + w) + "</color>");
        t.SetFontSize(32);
    }
    for (int r = 0; r < 10; ++r) {
        auto& timer = Ui(e, "TimerWidget", canvasObject, {80.0f + r * 95, 1600, 80, 80}).AddComponent<engine::Image>();
        timer.SetType(engine::ImageType::Filled);
        timer.SetFillMethod(engine::FillMethod::Radial360);
        timer.SetColor({0.9f, 0.3f, 0.3f, 1});
        // Fill amounts rise from 0.1 to 1, so the radial images cover nearly empty through full.
        timer.SetFillAmount(0.1f * static_cast<float>(r + 1));
    }
    // Gives the new objects one frame to start and settle before they are drawn.
    e.Step(1.0 / 60);
    int frame = 0;
    for (auto _ : state) {
        // The number changes with each pass (1000, 1001 and so on), so this label differs from the
        // one in the frame before.
        gold->SetText(std::to_string(1000 + frame++));
        front->Draw(e);
    }
    // Shape and text counts of the last frame make it possible to tell a slower renderer from a
    // scene that has grown.
    state.counters["shapes"] = static_cast<double>(front->LastFrame().Shapes().size());
    state.counters["texts"] = static_cast<double>(front->LastFrame().Texts().size());
}
BENCHMARK(BM_DrawBusyLevelWithHud)->Unit(benchmark::kMillisecond);

}  // namespace
