/*
 * Drives the script runner against a small hand-built UI instead of the full game, so taps, keys
 * and their errors can be checked frame by frame. UiScene owns the engine, one canvas and one
 * button, and its Play parses a text, runs the actions and returns the error, which is empty on
 * success. Each test builds its own scene, changes it where needed, and reads the effect from the
 * click count, a key counter or the button dump.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/RunDump.h"
#include "app/Script.h"
#include "app/ScriptRunner.h"
#include "engine/di/Container.h"
#include "engine/input/Input.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

// Counts the frames in which the key went down.
class KeyWatch : public engine::Component {
public:
    engine::KeyCode key = engine::KeyCode::None;
    int downs = 0;

protected:
    // Runs once a frame, so a press reported as new in two frames would count twice.
    void Update() override { downs += GetEngine().GetInput().GetKeyDown(key) ? 1 : 0; }
};

// A screen-space canvas over the default 1080x1920 screen with a card that holds a buy button.
struct UiScene {
    // The canvas reference is filled by calling Box, which uses the engine, so e must stay
    // declared before canvas. The click listener captures this, so the scene must not move once it
    // is built.
    UiScene() : canvas(Box("Canvas", {540, 960}, {1080, 1920}, nullptr)) {
        canvas.AddComponent<engine::Canvas>();
        engine::GameObject& card = Box("Card", {540, 960}, {600, 600}, &canvas);
        buy = &Pressable("Buy", {540, 800}, card);
        buy->AddClickListener([this] { ++clicks; });
    }

    engine::GameObject& Box(const std::string& name, engine::Vector2 center, engine::Vector2 size,
                            engine::GameObject* parent) {
        // The object is created with a RectTransform as its transform, which is what makes the
        // static_cast below valid.
        engine::GameObject& o = e.CreateObject<engine::RectTransform>(name, parent);
        auto& rect = static_cast<engine::RectTransform&>(o.GetTransform());
        rect.SetSizeDelta(size);
        rect.SetPosition({center.x, center.y, 0});
        return o;
    }
    // A button with an image that takes hits and a label.
    engine::Button& Pressable(const std::string& name, engine::Vector2 center, engine::GameObject& parent) {
        engine::GameObject& o = Box(name, center, {200, 100}, &parent);
        // The image is what a tap can hit; an object without one, such as Gap in the error cases,
        // takes no taps.
        o.AddComponent<engine::Image>();
        engine::GameObject& label = Box("Label", center, {200, 100}, &o);
        label.AddComponent<engine::Text>().SetText(name);
        return o.AddComponent<engine::Button>();
    }

    std::string Play(const std::string& text) {
        const app::ScriptParseResult parsed = app::ParseScript(text);
        EXPECT_TRUE(parsed.error.empty()) << parsed.error;
        // The runner has no clock of its own here: the first callback advances one frame, the
        // second a span of seconds.
        app::ScriptRunner runner(e, scenes,
                                 {[this] { e.Step(1.0 / 60); },
                                  [this](double seconds) {
                                      // Adding 1/60 thirty times can land just under 0.5, and the
                                      // tolerance of 1e-7 keeps that rounding from adding a 31st
                                      // frame.
                                      for (double t = 0; t + 1e-7 < seconds; t += 1.0 / 60)
                                          e.Step(1.0 / 60);
                                  }});
        return runner.Run(parsed.actions);
    }

    engine::Engine e;
    engine::Container container{e};
    engine::SceneManager scenes{e, container};
    engine::GameObject& canvas;
    engine::Button* buy = nullptr;
    int clicks = 0;
};

TEST(ScriptUi, ATapOnAPathPressesTheButtonThroughThePointerDispatch) {
    UiScene s;
    EXPECT_EQ(s.Play("tap-ui Canvas/Card/Buy\n"), "");
    EXPECT_EQ(s.clicks, 1);
    // A tap on its label is a tap on the button.
    EXPECT_EQ(s.Play("tap-ui Canvas/Card/Buy/Label\n"), "");
    EXPECT_EQ(s.clicks, 2);
}

TEST(ScriptUi, AKeyLineIsOnePressOfThatKey) {
    UiScene s;
    KeyWatch& watch = s.canvas.AddComponent<KeyWatch>();
    watch.key = engine::KeyCode::Escape;
    // The wait runs 30 more frames after the press, enough to expose a key that stays down or is
    // pressed again.
    EXPECT_EQ(s.Play("key escape\nwait 0.5\n"), "");
    EXPECT_EQ(watch.downs, 1);
    EXPECT_FALSE(s.e.GetInput().GetKey(engine::KeyCode::Escape)) << "released again";
}

// Each case spoils the scene in one way and expects an error with no click, so a failed tap must
// not reach the button either.
TEST(ScriptUi, ATapThatNoFingerCouldMakeStopsWithItsLine) {
    struct Case {
        const char* name;
        std::function<void(UiScene&)> arrange;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"no such path", [](UiScene&) {}, "tap-ui 'Canvas/Card/Sell' names no visible UI object"},
        {"hidden", [](UiScene& t) { t.buy->GetGameObject().SetActive(false); },
         "tap-ui 'Canvas/Card/Buy' names no visible UI object"},
        {"off screen",
         [](UiScene& t) {
             // At x = -500 and 200 wide, the button spans -600 to -400, fully left of the screen.
             static_cast<engine::RectTransform&>(t.buy->GetGameObject().GetTransform())
                 .SetPosition({-500, 800, 0});
         },
         "tap-ui 'Canvas/Card/Buy' names no visible UI object"},
        {"covered",
         [](UiScene& t) {
             // Shade is added to the canvas after Card and fills the screen, so it lies on top and
             // takes the hit.
             t.Box("Shade", {540, 960}, {1080, 1920}, &t.canvas).AddComponent<engine::Image>();
         },
         "tap-ui 'Canvas/Card/Buy' is covered by 'Canvas/Shade'"},
        {"nothing to hit",
         [](UiScene& t) {
             t.Box("Gap", {540, 1700}, {100, 100}, &t.canvas);
         },
         "tap-ui 'Canvas/Gap' takes no taps"},
    };
    for (const Case& c : cases) {
        // A new scene for each case, since arrange changes it for good.
        UiScene s;
        c.arrange(s);
        // The path is cut out of the expected message: "tap-ui '" is 8 characters long, so it runs
        // from index 8 to the next quote. For the first case that gives Canvas/Card/Sell.
        const std::string path = c.error.substr(8, c.error.find('\'', 8) - 8);
        EXPECT_EQ(s.Play("wait 0.1\ntap-ui " + path + "\n"), "script line 2: " + c.error) << c.name;
        EXPECT_EQ(s.clicks, 0) << c.name;
    }
}

TEST(ScriptUi, TheDumpListsTheVisibleButtonsThatCanBePressed) {
    UiScene s;
    engine::GameObject& card = *s.buy->GetGameObject().Parent();
    // Each extra button breaks one condition for being listed: not interactable, inactive, or off
    // screen (Away spans x from -400 to -200). Only Buy meets all three.
    s.Pressable("Upgrade", {540, 1000}, card).SetInteractable(false);
    s.Pressable("Hidden", {540, 1100}, card).GetGameObject().SetActive(false);
    s.Pressable("Away", {-300, 1100}, card);
    s.e.Step(1.0 / 60);
    EXPECT_EQ(app::DumpButtons(s.e),
              nlohmann::json::parse(R"([{"path": "Canvas/Card/Buy", "text": "Buy"}])"));
}

}  // namespace
