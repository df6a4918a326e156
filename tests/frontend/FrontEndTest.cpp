/*
 * Exercises the SDL front end from window events to drawn frames, along with the placeholder
 * sprites and the text layout it relies on. Input tests feed SDL events to an InputBridge, step
 * the engine and read the resulting touches or keys. Drawing tests build a small object tree, step
 * the engine once, call Draw, and then inspect the DrawRecord from LastFrame instead of comparing
 * pixels. Engine coordinates grow upwards from the lower left while window coordinates grow
 * downwards, so many expected values are flipped against a height of 1920. Tests on the WindowTest
 * fixture share one virtual display and are skipped without it.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "app/Application.h"
#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/input/Input.h"
#include "engine/resources/SpritePlaceholder.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frontend/FrontEnd.h"
#include "frontend/InputBridge.h"
#include "frontend/TextLayout.h"
#include "frontend/UiRenderer.h"
#include "support/TempFolder.h"
#include "support/XvfbDisplay.h"

namespace {

using engine::GameObject;
using engine::Rect;
using engine::RectTransform;
using frontend::DrawRecord;

// Shoelace formula: the cross products of neighbouring corners add up to twice the signed area,
// and the modulo closes the outline. The sign is dropped after all polygons are summed, so they
// must wind the same way or they would cancel out. A 200 x 200 square sums to 80000 and gives
// 40000; an empty list gives 0.
float Area(const std::vector<std::vector<engine::Vector2>>& polygons) {
    float total = 0;
    for (const auto& p : polygons) {
        for (size_t i = 0; i < p.size(); ++i) {
            const auto a = p[i], b = p[(i + 1) % p.size()];
            total += a.x * b.y - b.x * a.y;
        }
    }
    return std::fabs(total) / 2;
}

TEST(SpritePlaceholder, InitialsComeFromTheNameAndTheColourIsFixedPerName) {
    // A name with several words gives the first letter of its last two words or so it starts each
    // case: capitals, separators and digits begin a new word, and the Icon prefix adds nothing. A
    // single word gives its first two letters, or one if that is all it has.
    const std::pair<const char*, const char*> cases[] = {
        {"Icon_Sword", "SW"}, {"GoldCrop", "GC"}, {"Gold", "GO"}, {"arrow-up", "AU"}, {"Boost2", "B2"}, {"X", "X"}};
    for (const auto& [name, initials] : cases) {
        const auto p = engine::PlaceholderFor(name);
        // Stops here on an empty result, which the next lines would otherwise dereference.
        ASSERT_TRUE(p) << name;
        EXPECT_EQ(p->initials, initials) << name;
        // A second call must agree with the first, so the colour depends on the name and not on
        // the order of requests.
        EXPECT_EQ(engine::PlaceholderFor(name)->color, p->color) << name;
    }
    EXPECT_NE(engine::PlaceholderFor("Gold")->color, engine::PlaceholderFor("Crystal")->color);
    // A name without a letter or digit has no initials, so there is no placeholder at all.
    EXPECT_FALSE(engine::PlaceholderFor(""));
    EXPECT_FALSE(engine::PlaceholderFor("__ -"));
}

// One image is reconfigured for each case, so method, origin and amount are all set again before
// the polygons are built. The rectangle covers 40000 square units, and the expected area is the
// fill amount times that: 0.25 gives 10000.
TEST(FillPolygons, ShowTheFilledShareFromTheOrigin) {
    engine::Engine e;
    GameObject& o = e.CreateObject<RectTransform>("fill");
    auto& image = o.AddComponent<engine::Image>();
    image.SetType(engine::ImageType::Filled);
    const Rect r{100, 100, 200, 200};
    struct Case {
        engine::FillMethod method;
        int origin;
        float amount;
        float area;
    };
    const Case cases[] = {
        {engine::FillMethod::Horizontal, 0, 0.25f, 10000}, {engine::FillMethod::Vertical, 1, 0.5f, 20000},
        {engine::FillMethod::Radial360, 0, 0.5f, 20000},   {engine::FillMethod::Radial360, 0, 1, 40000},
        {engine::FillMethod::Radial90, 0, 1, 40000},       {engine::FillMethod::Radial180, 0, 0.5f, 20000},
        {engine::FillMethod::Radial360, 0, 0, 0},
    };
    // The area is compared instead of the corners, so the test does not depend on how a radial
    // fill is cut into polygons.
    for (const Case& c : cases) {
        image.SetFillMethod(c.method);
        image.SetFillOrigin(c.origin);
        image.SetFillAmount(c.amount);
        // The tolerance of 40 is a thousandth of the whole rectangle and absorbs float rounding.
        EXPECT_NEAR(Area(frontend::UiRenderer::FillPolygons(image, r)), c.area, 40)
            << static_cast<int>(c.method) << " " << c.amount;
    }
    // A clockwise radial fill from the bottom sweeps over the left first.
    image.SetFillMethod(engine::FillMethod::Radial360);
    // The rectangle's centre is (200, 200), so a quarter sweep from the bottom towards the left
    // must stay in the lower left quadrant, with x and y both at most 200. The extra 0.01 allows
    // for rounding in the trigonometry.
    image.SetFillOrigin(0);
    image.SetFillAmount(0.25f);
    for (const auto& poly : frontend::UiRenderer::FillPolygons(image, r)) {
        for (const auto& p : poly) {
            EXPECT_LE(p.x, 200.01f);
            EXPECT_LE(p.y, 200.01f);
        }
    }
    // The right origin of a horizontal fill keeps the right edge.
    image.SetFillMethod(engine::FillMethod::Horizontal);
    // Half of the width from the right edge spans x 200 to 300, so no corner may lie left of 200.
    image.SetFillOrigin(1);
    image.SetFillAmount(0.5f);
    const auto half = frontend::UiRenderer::FillPolygons(image, r);
    // A horizontal fill is a single rectangle; this also guards the access to half[0].
    ASSERT_EQ(half.size(), 1u);
    for (const auto& p : half[0]) EXPECT_GE(p.x, 199.99f);
}

// Builds a left button event from zeroed memory, so the fields not set here are 0. The point is in
// window coordinates, with y growing downwards.
SDL_Event MouseButton(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// Sends press, move and release with one engine step after each, since a touch shows a single
// phase per frame. The window point (100, 1820) becomes (100, 100), because 1920 - 1820 = 100.
TEST(InputBridge, TheMouseIsFingerZeroInEngineCoordinates) {
    engine::Engine e;
    frontend::InputBridge bridge(e.GetInput(), 1920);
    std::vector<engine::Touch> seen;
    // Copies the touches out after the step, so the phases of all three frames can be compared at
    // the end.
    auto frame = [&] {
        e.Step(1.0 / 60);
        for (const engine::Touch& t : e.GetInput().Touches()) seen.push_back(t);
    };
    bridge.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 1820));
    frame();
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 300;
    move.motion.y = 1820;
    bridge.Handle(move);
    frame();
    bridge.Handle(MouseButton(SDL_MOUSEBUTTONUP, 300, 1820));
    frame();
    // Exactly one touch per event: the press and the release must not leave additional frames
    // behind, and the indexing below needs three entries.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].phase, engine::TouchPhase::Began);
    EXPECT_EQ(seen[0].position, (engine::Vector2{100, 100}));
    EXPECT_EQ(seen[1].phase, engine::TouchPhase::Moved);
    EXPECT_EQ(seen[2].phase, engine::TouchPhase::Ended);
    EXPECT_EQ(seen[2].position, (engine::Vector2{300, 100}));
    for (const auto& t : seen) EXPECT_EQ(t.fingerId, 0);
}

TEST(InputBridge, WindowPointsMapThroughTheScaledCentredScreen) {
    engine::Engine e;
    frontend::InputBridge bridge(e.GetInput(), 1920);
    // The reference screen at half size, 100 points in from the left.
    bridge.SetView({0.5f, 100, 0});
    // The view is undone first and y is flipped afterwards: (150 - 100) / 0.5 = 100 across, and
    // 910 / 0.5 = 1820 down, which is 1920 - 1820 = 100 up.
    bridge.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 150, 910));
    e.Step(1.0 / 60);
    ASSERT_EQ(e.GetInput().Touches().size(), 1u);
    EXPECT_EQ(e.GetInput().Touches()[0].position, (engine::Vector2{100, 100}));
}

// A wheel notch has no touch of its own, so the bridge plays it as a short drag spread over
// several frames.
TEST(InputBridge, TheWheelDragsAndKeysAndClosingAreMapped) {
    engine::Engine e;
    frontend::InputBridge bridge(e.GetInput(), 1920);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = -1;
    bridge.Handle(wheel);
    std::vector<engine::Touch> seen;
    // Six steps must be enough for the whole drag, since the last touch collected is expected to
    // be the Ended one.
    for (int i = 0; i < 6; ++i) {
        e.Step(1.0 / 60);
        for (const engine::Touch& t : e.GetInput().Touches()) seen.push_back(t);
    }
    ASSERT_GE(seen.size(), 3u);
    EXPECT_EQ(seen.front().phase, engine::TouchPhase::Began);
    EXPECT_EQ(seen.back().phase, engine::TouchPhase::Ended);
    // Scrolling by -1 moves the finger up by one kWheelStep between the first and the last touch.
    EXPECT_FLOAT_EQ(seen.back().position.y - seen.front().position.y, frontend::InputBridge::kWheelStep);

    // Samples of letters, digits, function keys and arrows. A key without a counterpart, here Caps
    // Lock, maps to None.
    const std::pair<int, engine::KeyCode> keys[] = {{SDLK_a, engine::KeyCode::A},           {SDLK_z, engine::KeyCode::Z},
                                                    {SDLK_5, engine::KeyCode::Alpha5},      {SDLK_ESCAPE, engine::KeyCode::Escape},
                                                    {SDLK_F12, engine::KeyCode::F12},       {SDLK_LEFT, engine::KeyCode::LeftArrow},
                                                    {SDLK_CAPSLOCK, engine::KeyCode::None}};
    for (const auto& [sdl, key] : keys) EXPECT_EQ(frontend::InputBridge::MapKey(sdl), key) << sdl;
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    bridge.Handle(key);
    // The key is queried after a step, in the frame that has taken up the event.
    e.Step(1.0 / 60);
    EXPECT_TRUE(e.GetInput().GetKeyDown(engine::KeyCode::Escape));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // Handle returns true when the event asks the program to end; both the quit event and the
    // closing of the window count.
    EXPECT_TRUE(bridge.Handle(quit));
    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    EXPECT_TRUE(bridge.Handle(close));
}

TEST(NoDisplay, TheGameRunsHeadlessAndSaysSoOnceAndAScreenshotIsRefused) {
    // The values are copied into strings before unsetenv, because the pointers from getenv need
    // not stay valid once the environment changes.
    std::string display, wayland;
    if (const char* d = std::getenv("DISPLAY")) display = d;
    if (const char* w = std::getenv("WAYLAND_DISPLAY")) wayland = w;
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    app::Options options;
    options.seconds = 1;
    std::ostringstream out, err;
    // The checks from here to the restore use EXPECT: an ASSERT would leave the test early and the
    // variables would stay unset for the tests after it.
    EXPECT_EQ(app::RunApplication(options, out, err), 0) << err.str();
    const std::string text = out.str();
    const size_t line = text.find("anvilworks: no display (neither DISPLAY nor WAYLAND_DISPLAY is set), running headless\n");
    // The notice has to be the very first output, hence position 0.
    EXPECT_EQ(line, 0u) << text;
    // Searching again from the end of the first line shows that the notice is not repeated.
    EXPECT_EQ(text.find("running headless", text.find('\n')), std::string::npos);
    EXPECT_NE(text.find("t=1.00s frames=60"), std::string::npos) << text;  // the virtual clock

    // The same options with a screenshot added must now fail with exit code 2, since there is no
    // window to take a picture of, and must leave no file.
    options.screenshot = "never.png";
    std::ostringstream out2, err2;
    EXPECT_EQ(app::RunApplication(options, out2, err2), 2);
    EXPECT_NE(err2.str().find("--screenshot needs a display"), std::string::npos) << err2.str();
    EXPECT_FALSE(std::filesystem::exists("never.png"));
    // A variable that was absent stays absent instead of coming back as an empty one.
    if (!display.empty()) setenv("DISPLAY", display.c_str(), 1);
    if (!wayland.empty()) setenv("WAYLAND_DISPLAY", wayland.c_str(), 1);
}

// Tests that need a window share one virtual display.
class WindowTest : public testing::Test {
protected:
    // Runs once, before the first test of the suite. The driver variables have to be set before a
    // test opens its window, because SDL reads them when it starts the renderer and the sound.
    static void SetUpTestSuite() {
        testsupport::XvfbDisplay::KeepDisplayLibrariesLoaded();
        display_ = new testsupport::XvfbDisplay();
        setenv("SDL_RENDER_DRIVER", "software", 1);
        // The game's sound goes to a device that plays nothing aloud.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    static void TearDownTestSuite() {
        delete display_;
        display_ = nullptr;
    }
    // Runs before each test body. Skipping here keeps the body from running, so a machine without
    // Xvfb reports skipped tests instead of failures.
    void SetUp() override {
        if (!display_->Running()) GTEST_SKIP() << "Xvfb could not be started";
    }
    // Static because GoogleTest makes a new fixture object for each test, while the display has to
    // outlive them all until TearDownTestSuite.
    static testsupport::XvfbDisplay* display_;
};
testsupport::XvfbDisplay* WindowTest::display_ = nullptr;

// Creates a child whose rectangle is r, measured from the lower left corner of its parent. Both
// anchors sit on the same corner, so the size delta is the size itself. A child at (300, 300) in a
// panel at (100, 100) therefore lies at (400, 400) on the screen.
GameObject& Ui(engine::Engine& e, const char* name, GameObject& parent, Rect r) {
    GameObject& o = e.CreateObject<RectTransform>(name, &parent);
    // The cast holds because the object was created with a RectTransform.
    auto& rt = static_cast<RectTransform&>(o.GetTransform());
    rt.SetAnchors({0, 0}, {0, 0});
    rt.SetPivot({0, 0});
    rt.SetAnchoredPosition({r.x, r.y});
    rt.SetSizeDelta({r.width, r.height});
    return o;
}

TEST_F(WindowTest, DrawsTheUiTreeWithMasksGroupAlphaAndRichText) {
    std::string error;
    auto front = frontend::FrontEnd::Open({.title = "test", .resourcesRoot = {}, .softwareRenderer = true, .hidden = true}, error);
    ASSERT_TRUE(front) << error;
    engine::Engine e;
    GameObject& canvas = e.CreateObject<RectTransform>("Canvas");
    canvas.AddComponent<engine::Canvas>();
    GameObject& panel = Ui(e, "Panel", canvas, {100, 100, 400, 400});
    panel.AddComponent<engine::Image>().SetColor({0, 0, 1, 1});
    panel.AddComponent<engine::Mask>();
    // Spans 400 to 800 on both axes while the masked panel ends at 500, so a square of 100 x 100
    // remains visible.
    Ui(e, "Overflow", panel, {300, 300, 400, 400}).AddComponent<engine::Image>().SetColor({1, 0, 0, 1});
    GameObject& faded = Ui(e, "Faded", canvas, {600, 100, 100, 100});
    // The group's alpha multiplies into the image on the same object; the image keeps its default
    // colour, so 0.5 is what must reach the record.
    faded.AddComponent<engine::CanvasGroup>().SetAlpha(0.5f);
    faded.AddComponent<engine::Image>();
    GameObject& label = Ui(e, "Label", canvas, {100, 1500, 800, 100});
    // The tags split the text into runs of different style, which are recorded as separate texts.
    label.AddComponent<engine::Text>().SetText("<b>Gold</b> <color=#FF0000>125</color>");
    e.Step(1.0 / 60);
    front->Draw(e);

    const DrawRecord& record = front->LastFrame();
    // Finds the first shape an object drew, or null if it drew none. The pointer leads into the
    // record's own list, which is why positions can be compared by subtracting pointers below.
    auto shape = [&](const std::string& name) -> const DrawRecord::Shape* {
        for (const auto& s : record.Shapes()) {
            if (s.object == name) return &s;
        }
        return nullptr;
    };
    ASSERT_TRUE(shape("Panel") && shape("Overflow") && shape("Faded"));
    EXPECT_EQ(shape("Overflow")->rect, (Rect{400, 400, 100, 100}));  // cut by the panel's mask
    EXPECT_FLOAT_EQ(shape("Faded")->color.a, 0.5f);
    // Draw order is hierarchy order.
    EXPECT_LT(shape("Panel") - record.Shapes().data(), shape("Overflow") - record.Shapes().data());
    // Just the first and last runs are examined, so it does not matter how the space between them
    // is recorded.
    ASSERT_GE(record.Texts().size(), 2u);
    EXPECT_EQ(record.Texts()[0].text, "Gold");
    EXPECT_TRUE(record.Texts()[0].bold);
    EXPECT_EQ(record.Texts().back().text, "125");
    EXPECT_EQ(record.Texts().back().color, (engine::Color{1, 0, 0, 1}));
    // The two runs must follow each other on the line without overlapping by more than a pixel.
    EXPECT_LT(record.Texts()[0].rect.XMax(), record.Texts().back().rect.x + 1);
}

TEST_F(WindowTest, DrawsWorldSpaceCanvasesThroughTheCamera) {
    std::string error;
    auto front = frontend::FrontEnd::Open({.title = "test", .resourcesRoot = {}, .softwareRenderer = true, .hidden = true}, error);
    ASSERT_TRUE(front) << error;
    engine::Engine e;
    GameObject& eye = e.CreateObject("Camera");
    auto& camera = eye.AddComponent<engine::Camera>();
    // Half the view's height in units: the view is 10 units high, so one unit is a tenth of the
    // screen.
    camera.SetOrthographicSize(5);
    camera.MakeActive();
    // A bar 2 x 1 units, 5 in front of the camera, and one behind it.
    const auto bar = [&](const char* name, float z) -> GameObject& {
        // Builds a canvas root with an image and a text child, both named after the bar so that
        // the record can tell them apart. Only z differs between the calls: the camera stays at
        // the origin and looks towards positive z.
        GameObject& root = e.CreateObject<RectTransform>(name);
        root.AddComponent<engine::Canvas>().SetRenderMode(engine::CanvasRenderMode::WorldSpace);
        auto& rt = static_cast<RectTransform&>(root.GetTransform());
        rt.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        // The anchors coincide, so this is the full size in world units, not pixels.
        rt.SetSizeDelta({2, 1});
        root.AddComponent<engine::Image>().SetColor({1, 0, 0, 1});
        GameObject& text = e.CreateObject<RectTransform>(std::string(name) + "Text", &root);
        static_cast<RectTransform&>(text.GetTransform()).Stretch();
        auto& label = text.AddComponent<engine::Text>();
        // The font size is in the canvas's units too: half of the bar's height.
        label.SetFontSize(0.5f);
        label.SetText(name);
        root.GetTransform().SetPosition({0, 0, z});
        return root;
    };
    bar("Front", 5);
    bar("Behind", -5);
    e.Step(1.0 / 60);
    front->Draw(e);

    const DrawRecord& record = front->LastFrame();
    const DrawRecord::Shape* drawn = nullptr;
    // Looks through all shapes: the bar behind the camera must not appear anywhere, and the one in
    // front is kept for measuring.
    for (const auto& s : record.Shapes()) {
        EXPECT_NE(s.object, "Behind");
        if (s.object == "Front") drawn = &s;
    }
    ASSERT_TRUE(drawn);
    const Rect screen = e.GetScreen().PixelRect();
    EXPECT_NEAR(drawn->rect.Center().x, screen.Center().x, 1);
    // On a screen 1920 high, the bar of 1 unit would be 192 pixels high and, being 2 units wide,
    // 384 across.
    EXPECT_NEAR(drawn->rect.height, screen.height / 10, 1) << "a unit is a tenth of the view's height";
    EXPECT_NEAR(drawn->rect.width, 2 * drawn->rect.height, 1);
    const auto text = std::find_if(record.Texts().begin(), record.Texts().end(),
                                   [](const DrawRecord::TextRun& t) { return t.text == "Front"; });
    ASSERT_NE(text, record.Texts().end());
    EXPECT_NEAR(text->rect.Center().y, drawn->rect.Center().y, 2);
}

// Runs the whole application for six seconds with a screenshot, then checks the same final frame
// in two ways: through the draw record and through the saved picture.
TEST_F(WindowTest, TheGameInAWindowShowsTheLevelAndItsGold) {
    testsupport::TempFolder dir;
    const std::string png = (dir.Path() / "shot.png").string();
    app::Options options;
    options.seconds = 6;
    options.screenshot = png;
    std::ostringstream out, err;
    std::string goldText;
    frontend::DrawRecord last;
    app::RunHooks hooks;
    // Called with the engine still alive. The record and the counter's text are copied out,
    // because the checks happen after RunApplication has returned.
    hooks.lastFrame = [&](engine::Engine& e, const frontend::DrawRecord& record) {
        last = record;
        // The gold counter has no unique name of its own, so it is recognised by its place: a text
        // whose parent is Money under Top. The null checks cover texts close to the root.
        for (engine::Text* t : e.FindObjectsOfType<engine::Text>()) {
            const GameObject* money = t->GetGameObject().Parent();
            if (money && money->Name() == "Money" && money->Parent() && money->Parent()->Name() == "Top")
                goldText = t->VisibleText();
        }
    };
    ASSERT_EQ(app::RunApplication(options, out, err, hooks), 0) << err.str();
    EXPECT_EQ(out.str().find("running headless"), std::string::npos) << out.str();
    // Without this, a renamed object in the HUD would show up as a confusing failure of the next
    // check.
    ASSERT_FALSE(goldText.empty()) << "the HUD's gold counter was not found";
    EXPECT_TRUE(last.DrewText(goldText)) << goldText;
    EXPECT_FALSE(last.Shapes().empty());

    // Not blank: the picture holds many colours.
    SDL_Surface* loaded = IMG_Load(png.c_str());
    ASSERT_TRUE(loaded) << IMG_GetError();
    // Converted to a fixed layout of four bytes per pixel, so a pixel can be read as one 32-bit
    // number whatever format the PNG had. The conversion makes a new surface, so the loaded one is
    // freed at once.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_TRUE(s);
    std::set<uint32_t> colours;
    // Every fourth pixel of every fourth row is enough to count colours. The pitch is in bytes, so
    // the row offset is added before the cast to 32-bit pixels.
    for (int y = 0; y < s->h; y += 4) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; x += 4) colours.insert(row[x]);
    }
    SDL_FreeSurface(s);
    EXPECT_GT(colours.size(), 8u);
}

}  // namespace

// Measures every character as 10 pixels.
std::vector<std::string> LineTexts(const std::string& text, bool wrap, float width) {
    // Returns the text of each line after parsing and breaking. With the fixed character width,
    // expected breaks can be counted by hand: "aa bb" is 50 wide.
    const auto runs = engine::ParseRichText(text);
    const auto lines = frontend::TextLayout::Break(
        runs, [](const engine::TextRun&, const std::string& s) { return static_cast<int>(s.size()) * 10; }, 10,
        wrap, width);
    std::vector<std::string> out;
    for (const auto& line : lines) {
        std::string joined;
        int sum = 0;
        for (const auto& piece : line.pieces) {
            // A piece without characters is a sprite and is shown as #, so that its place in the
            // line can be compared.
            joined += piece.chars.empty() ? "#" : piece.chars;
            sum += piece.width;
        }
        // The width stored for a line must match its pieces, since alignment is computed from that
        // width.
        EXPECT_EQ(sum, line.width) << joined;
        out.push_back(joined);
    }
    return out;
}

TEST(TextLayout, LinesBreakBeforeTheWordThatWouldRunPastTheWidth) {
    using Lines = std::vector<std::string>;
    // At width 50, "aa bb" fits exactly and "cc" moves down. The other rows cover spaces dropped
    // at a break, a word wider than the line kept whole, a forced line break, tags that take no
    // width, and an empty text that still yields one line.
    const struct {
        const char* text;
        bool wrap;
        float width;
        Lines lines;
    } cases[] = {
        {"aa bb cc", true, 50, {"aa bb", "cc"}},
        {"aa bb cc", true, 80, {"aa bb cc"}},
        {"aa bb cc", false, 20, {"aa bb cc"}},
        {"aa   bb", true, 30, {"aa", "bb"}},
        {"averylongword x", true, 50, {"averylongword", "x"}},
        {"aa\nbb cc", true, 50, {"aa", "bb cc"}},
        {"<b>aa</b> bb <sprite=0> c", true, 60, {"aa bb", "# c"}},
        {"", true, 50, {""}},
    };
    for (const auto& c : cases) EXPECT_EQ(LineTexts(c.text, c.wrap, c.width), c.lines) << c.text;
}

TEST(TextLayout, TheAlignmentPlacesLinesAndTheBlockInTheRectangle) {
    // Spans x 100 to 500 and y 200 to 500. A centred line of 50 starts at 100 + (400 - 50) / 2 =
    // 275 and a right-aligned one at 500 - 50 = 450. A block of height 60 has its top at 500, at
    // 350 + 30 = 380 in the middle, or at 200 + 60 = 260 at the bottom.
    const Rect r{100, 200, 400, 300};
    EXPECT_FLOAT_EQ(frontend::TextLayout::LineLeft(r, engine::TextAnchor::MiddleLeft, 50), 100);
    EXPECT_FLOAT_EQ(frontend::TextLayout::LineLeft(r, engine::TextAnchor::UpperCenter, 50), 275);
    EXPECT_FLOAT_EQ(frontend::TextLayout::LineLeft(r, engine::TextAnchor::LowerRight, 50), 450);
    EXPECT_FLOAT_EQ(frontend::TextLayout::BlockTop(r, engine::TextAnchor::UpperLeft, 60), 500);
    EXPECT_FLOAT_EQ(frontend::TextLayout::BlockTop(r, engine::TextAnchor::MiddleRight, 60), 380);
    EXPECT_FLOAT_EQ(frontend::TextLayout::BlockTop(r, engine::TextAnchor::LowerCenter, 60), 260);
}

TEST_F(WindowTest, ALeftAlignedAndAWrappedTextLandWhereTheirRectangleSays) {
    std::string error;
    auto front = frontend::FrontEnd::Open(
        {.title = "test", .resourcesRoot = {}, .softwareRenderer = true, .hidden = true, .sound = false}, error);
    ASSERT_TRUE(front) << error;
    engine::Engine e;
    GameObject& canvas = e.CreateObject<RectTransform>("Canvas");
    canvas.AddComponent<engine::Canvas>();
    auto& left = Ui(e, "Left", canvas, {100, 1500, 800, 100}).AddComponent<engine::Text>();
    left.SetText("Vibration");
    left.SetAlignment(engine::TextAnchor::MiddleLeft);
    auto& wrapped = Ui(e, "Wrapped", canvas, {200, 600, 300, 400}).AddComponent<engine::Text>();
    wrapped.SetText("Each button changes the save of this game at once");
    wrapped.SetWordWrapping(true);
    wrapped.SetAlignment(engine::TextAnchor::UpperCenter);
    e.Step(1.0 / 60);
    front->Draw(e);

    const DrawRecord& record = front->LastFrame();
    ASSERT_FALSE(record.Texts().empty());
    // The left label was created first and is drawn first, so its run leads the list.
    const DrawRecord::TextRun& first = record.Texts()[0];
    EXPECT_EQ(first.text, "Vibration");
    EXPECT_NEAR(first.rect.x, 100, 1);
    EXPECT_NEAR(first.rect.Center().y, 1550, first.rect.height / 2);

    // Everything after the label belongs to the wrapped text, with one run for each of its lines.
    std::vector<DrawRecord::TextRun> lines(record.Texts().begin() + 1, record.Texts().end());
    ASSERT_GE(lines.size(), 3u);
    std::string joined;
    // The rectangle spans x 200 to 500 and ends at y 1000 on top, so lines are centred on 350.
    // With y growing upwards, a later line must have a smaller y.
    for (size_t i = 0; i < lines.size(); ++i) {
        const Rect& line = lines[i].rect;
        joined += (i ? " " : "") + lines[i].text;
        EXPECT_GE(line.x, 200 - 1) << lines[i].text;
        EXPECT_LE(line.XMax(), 500 + 1) << lines[i].text;
        EXPECT_NEAR(line.Center().x, 350, 1) << lines[i].text;
        EXPECT_LE(line.YMax(), 1000 + 1) << lines[i].text;
        if (i) {
            EXPECT_LT(line.y, lines[i - 1].rect.y) << lines[i].text;
        }
    }
    // Joining the lines with single spaces must give back the sentence, so no word was lost, split
    // or repeated at a break.
    EXPECT_EQ(joined, "Each button changes the save of this game at once");
    // The first line hangs from the top of the rectangle, within one line height.
    EXPECT_NEAR(lines[0].rect.YMax(), 1000, lines[0].rect.height);
}
