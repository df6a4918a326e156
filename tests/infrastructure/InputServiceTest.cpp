/*
 * Runs the input service inside a real engine, feeds it scripted touches and reads back the
 * camera's z, the ball's clicks and the count of empty clicks. The fixture builds the scene in its
 * constructor; a test then adjusts the scene data or settings, calls Start, queues touches and
 * steps frames. Start comes after those adjustments because it hands them to the service and
 * initializes it. The settings loader is tested apart, straight from resource folders.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/resources/ResourceStore.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "infrastructure/content/GameContent.h"
#include "infrastructure/input/ChangeCameraService.h"
#include "infrastructure/input/IClickable.h"
#include "infrastructure/input/InputService.h"
#include "infrastructure/scenes/DataScene.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

using engine::Vector2;

namespace {

// Half of a 1080 by 1920 screen, the size the pixel arithmetic in these tests relies on.
constexpr Vector2 kMiddle{540, 960};

// Counts the clicks the service delivers, so a test can tell one click from none or from several.
class Clickable : public engine::Component, public game::IClickable {
public:
    void OnClick() override { ++clicks; }
    int clicks = 0;
};

// The level camera at z -10 looking along +z over a clickable ball at the origin, which sits in
// the middle of the screen; the service ticks after the frame's input, as the container ticks it.
class InputServiceTest : public testing::Test {
protected:
    // Places the camera at -10, below the default lower limit of -5, so that the clamp made by
    // Start shows as a move.
    InputServiceTest() {
        engine::GameObject& cameraObject = e.CreateObject("Main Camera");
        cameraObject.GetTransform().SetPosition({0, 0, -10});
        camera = &cameraObject.AddComponent<engine::Camera>();
        camera->SetOrthographicSize(10);
        data.MainCamera = engine::Handle<engine::Camera>(camera);

        engine::GameObject& ball = e.CreateObject("Ball");
        ball.AddComponent<engine::SphereCollider>().SetRadius(1);
        clickable = &ball.AddComponent<Clickable>();
    }

    // Initializes before the tick is hooked up, so no frame runs the service half set up. Anything
    // the service should find at its start has to be in data or settings before this call.
    game::InputService& Start() {
        service = std::make_unique<game::InputService>(data, e, &settings);
        service->Initialize();
        tick = e.OnPhase(engine::FramePhase::Tick, [this] { service->Tick(); });
        empty = service->EmptyClick().Subscribe([this] { ++emptyClicks; });
        return *service;
    }

    // Steps of a sixtieth of a second: 60 frames are one second of engine time.
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            e.Step(1.0 / 60);
    }
    // Down at the first point, one move per point between, up at the last; a frame each.
    void Touch(const std::vector<Vector2>& path) {
        // The path needs at least one point. One point gives a down and an up at the same place;
        // two points give no move, so the second is seen first in the release.
        engine::Input& input = e.GetInput();
        input.PushTouchDown(0, path.front());
        input.PushFrameBreak();
        for (size_t i = 1; i + 1 < path.size(); ++i) {
            input.PushTouchMove(0, path[i]);
            input.PushFrameBreak();
        }
        input.PushTouchUp(0, path.back());
        input.PushFrameBreak();
        // One frame more than there are points. A single point still needs two frames, down and
        // up; with three points the fourth frame is the first after the release, where a glide
        // starts.
        Frames(static_cast<int>(path.size()) + 1);
    }
    float CameraZ() const { return camera->GetTransform().Position().z; }

    // Declared first and so destroyed last: the subscriptions go before the service they call, and
    // the service before the settings, data and engine it was given.
    engine::Engine e;
    // Not owned here; both pointers refer to components added to objects of the engine above.
    engine::Camera* camera = nullptr;
    Clickable* clickable = nullptr;
    game::DataScene data;
    game::InputSettings settings;
    std::unique_ptr<game::InputService> service;
    engine::Subscription tick, empty;
    int emptyClicks = 0;
};

struct ClampCase {
    std::string name;
    float paddingMin, paddingMax;
    float fromY, toY;  // a vertical swipe: down the screen moves the camera up the z axis
    // The bound the camera must end on. Low is -6 + 1 + paddingMin, high is 2 - 1 + paddingMax: a
    // paddingMin of -1 gives -6, a paddingMax of 0.5 gives 1.5.
    float z;
};

class CameraClamp : public InputServiceTest, public testing::WithParamInterface<ClampCase> {};

// The swipe of 1200 pixels is 0.625 of the screen, 15.625 units at the swipe speed of 25, while
// the unpadded range from -5 to 1 is 6 units long. Each case therefore runs well past its bound.
TEST_P(CameraClamp, ASwipePastABoundStopsAtIt) {
    const ClampCase& c = GetParam();
    game::InputService& input = Start();
    // The start clamps the camera from -10 to the low end, bounds (-6, 2) less one unit each.
    EXPECT_FLOAT_EQ(CameraZ(), -5);
    EXPECT_FALSE(e.GetInput().MultiTouchEnabled());
    // Set after Start, so the check of -5 above sees no padding and the swipe has to pick up the
    // new values.
    input.CameraBoundExtraPaddingMin = c.paddingMin;
    input.CameraBoundExtraPaddingMax = c.paddingMax;
    // Splits the swipe into three equal parts: from 1500 to 300 the points are 1500, 1100, 700 and
    // 300.
    Touch({{540, c.fromY}, {540, (c.fromY * 2 + c.toY) / 3}, {540, (c.fromY + c.toY * 2) / 3}, {540, c.toY}});
    Frames(10);  // the glide stays at the bound too
    EXPECT_FLOAT_EQ(CameraZ(), c.z);
    // A vertical swipe moves the camera along z alone; height and side position stay exactly at
    // zero.
    EXPECT_EQ(camera->GetTransform().Position().x, 0);
    EXPECT_EQ(camera->GetTransform().Position().y, 0);
}

INSTANTIATE_TEST_SUITE_P(Bounds, CameraClamp,
                         testing::Values(ClampCase{"High", 0, 0, 1500, 300, 1},
                                         ClampCase{"HighPadded", 0, 0.5f, 1500, 300, 1.5f},
                                         ClampCase{"Low", 0, 0, 300, 1500, -5},
                                         ClampCase{"LowWithBanner", -1, 0, 300, 1500, -6},
                                         ClampCase{"LowNarrowed", 0.5f, 0, 300, 1500, -4.5f}),
                         [](const auto& p) { return p.param.name; });

TEST_F(InputServiceTest, AHeldFingerDoesNothingAndReleaseGlidesWithTheLastStep) {
    // Bounds this wide keep the clamp out of the way, so the camera stays at -10 on Start and each
    // step can be measured.
    data.CameraBounds = {-1000, 1000};
    Start();
    engine::Input& input = e.GetInput();
    input.PushTouchDown(0, kMiddle);
    Frames(5);  // held still
    EXPECT_FLOAT_EQ(CameraZ(), -10);

    // 96 pixels down is 0.05 of the screen: 1.25 units at the swipe speed of 25.
    input.PushTouchMove(0, {540, 864});
    Frames(1);
    EXPECT_FLOAT_EQ(CameraZ(), -8.75f);
    input.PushTouchUp(0, {540, 864});
    Frames(1);
    // The frame of the release adds no movement, since the finger lifts where it last was.
    EXPECT_FLOAT_EQ(CameraZ(), -8.75f);
    Frames(1);
    // The first glide frame repeats the last step in full: -8.75 + 1.25.
    EXPECT_FLOAT_EQ(CameraZ(), -7.5f);
    EXPECT_TRUE(service->Gliding());

    // The glide slows to a stop within its five seconds.
    Frames(6 * 60);
    // 360 frames are six seconds, one more than the glide may last.
    const float stopped = CameraZ();
    EXPECT_GT(stopped, -7.5f);
    EXPECT_FALSE(service->Gliding());
    Frames(30);
    // Compared exactly, so even a tiny remaining drift would fail.
    EXPECT_EQ(CameraZ(), stopped);

    // A new touch ends a glide at once.
    Touch({{540, 960}, {540, 864}, {540, 768}});
    EXPECT_TRUE(service->Gliding());
    input.PushTouchDown(0, kMiddle);
    Frames(1);
    // Read after the frame that took the touch, so what follows measures the held finger alone.
    const float held = CameraZ();
    Frames(5);
    EXPECT_EQ(CameraZ(), held);
    EXPECT_FALSE(service->Gliding());
}

struct TapCase {
    std::string name;
    std::vector<Vector2> path;
    // A touch that counts as a swipe leaves both at zero: it is no click on empty ground either.
    int clicks, emptyClicks;
};

class TapOrSwipe : public InputServiceTest, public testing::WithParamInterface<TapCase> {};

TEST_P(TapOrSwipe, OnlyATouchThatStayedWithinTheThresholdClicks) {
    Start();
    Touch(GetParam().path);
    EXPECT_EQ(clickable->clicks, GetParam().clicks);
    EXPECT_EQ(emptyClicks, GetParam().emptyClicks);
}

// With the default settings a wobble of 15 pixels still clicks and 30 pixels do not.
// SwipeAwayAndBack ends exactly where it began, so the farthest distance during the touch counts,
// not the one at the end. ReleasedPastTheThreshold has no move at all: its 30 pixels appear in the
// release itself.
INSTANTIATE_TEST_SUITE_P(
    Touches, TapOrSwipe,
    testing::Values(TapCase{"TapOnTheBall", {kMiddle}, 1, 0}, TapCase{"TapOnNothing", {{100, 100}}, 0, 1},
                    TapCase{"WobbleWithinTheThreshold", {kMiddle, {555, 960}, kMiddle}, 1, 0},
                    TapCase{"SwipeEndingOnTheBall", {{540, 700}, {540, 830}, kMiddle}, 0, 0},
                    TapCase{"SwipeAwayAndBack", {kMiddle, {540, 1060}, kMiddle}, 0, 0},
                    TapCase{"ReleasedPastTheThreshold", {kMiddle, {570, 960}}, 0, 0}),
    [](const auto& p) { return p.param.name; });

TEST_F(InputServiceTest, TheTapDistanceIsASetting) {
    // The path is that of ReleasedPastTheThreshold, whose 30 pixels are now within the limit.
    settings.TapMaxMovePixels = 50;
    Start();
    Touch({kMiddle, {570, 960}});
    EXPECT_EQ(clickable->clicks, 1);
}

TEST(InputSettings, ReadFromTheResourcesWithADefaultForWhatIsMissingOrWrong) {
    engine::ContentRegistry registry;
    game::RegisterGameContent(registry);
    engine::ResourceStore shipped(engine::ResourceStore::DefaultRoot(), registry);
    EXPECT_EQ(game::InputSettings::Load(shipped).TapMaxMovePixels, 20);
    EXPECT_TRUE(shipped.Issues().Empty());

    // An empty folder first, then the same folder with a bad value. Each step gets its own store,
    // so the second load starts from the file just written.
    testsupport::TempFolder folder;
    engine::ResourceStore none(folder.Path(), registry);
    EXPECT_EQ(game::InputSettings::Load(none).TapMaxMovePixels,
              game::InputSettings::kDefaultTapMaxMovePixels);

    folder.Write("Settings/Input.json", R"({"TapMaxMovePixels": -3})");
    engine::ResourceStore negative(folder.Path(), registry);
    // Has to exist before Load, which is where the value is judged and reported.
    testsupport::LogCapture log;
    EXPECT_EQ(game::InputSettings::Load(negative).TapMaxMovePixels,
              game::InputSettings::kDefaultTapMaxMovePixels);
    EXPECT_TRUE(log.Contains("Input: TapMaxMovePixels -3 is not a distance of zero or more; using 20"));
}

TEST_F(InputServiceTest, ATapOnTheInterfaceReachesNothingInTheWorld) {
    engine::GameObject& canvas = e.CreateObject<engine::RectTransform>("Canvas");
    canvas.AddComponent<engine::Canvas>();
    engine::GameObject& panel = e.CreateObject<engine::RectTransform>("Panel", &canvas);
    static_cast<engine::RectTransform&>(panel.GetTransform()).SetSizeDelta({300, 300});
    // The swipe below runs from y 1080 to 840, at most 120 pixels from this position, inside the
    // 150 that half the panel's height gives.
    panel.GetTransform().SetPosition({kMiddle.x, kMiddle.y, 0});
    panel.AddComponent<engine::Image>();
    Start();

    Touch({kMiddle});
    Touch({{540, 1080}, {540, 960}, {540, 840}});
    EXPECT_EQ(clickable->clicks, 0);
    EXPECT_EQ(emptyClicks, 0);
    // Still where Start clamped it. Without the panel the swipe of 240 pixels would have moved the
    // camera by 3.125 units.
    EXPECT_FLOAT_EQ(CameraZ(), -5);
}

TEST_F(InputServiceTest, TheArenaStopsTheInputAndLeavingItStartsItAgain) {
    engine::GameObject& arenaObject = e.CreateObject("Arena Camera");
    auto& arena = arenaObject.AddComponent<engine::Camera>();
    game::InputService& input = Start();
    game::ChangeCameraService cameras(data, input, engine::Handle<engine::Camera>(&arena));
    // Asking for a camera does not switch to it; ChangeCam below does that.
    EXPECT_EQ(cameras.GetCamera(true), &arena);
    EXPECT_EQ(cameras.GetCamera(false), camera);

    cameras.ChangeCam(true);
    EXPECT_TRUE(input.IsStop);
    EXPECT_EQ(input.CurrentCamera(), &arena);
    Touch({kMiddle});
    // Long enough to carry the level camera to its upper bound if the input were still running.
    Touch({{540, 1500}, {540, 900}, {540, 300}});
    EXPECT_EQ(clickable->clicks, 0);
    EXPECT_EQ(emptyClicks, 0);
    EXPECT_FLOAT_EQ(CameraZ(), -5);
    // The arena camera was never placed, so zero means that the swipe did not move it either.
    EXPECT_EQ(arenaObject.GetTransform().Position().z, 0);

    cameras.ChangeCam(false);
    EXPECT_FALSE(input.IsStop);
    EXPECT_EQ(input.CurrentCamera(), camera);
    Touch({kMiddle});
    EXPECT_EQ(clickable->clicks, 1);
}

TEST_F(InputServiceTest, ASceneWithoutACameraIsReportedAndTouchesDoNothing) {
    // Captures from before Start, so the report is caught whether it comes from the start or from
    // a later frame.
    testsupport::LogCapture log;
    data.MainCamera = {};
    Start();
    Touch({kMiddle});
    EXPECT_TRUE(log.Contains("InputService: the scene has no main camera"));
    EXPECT_EQ(clickable->clicks, 0);
    // Without a camera a tap cannot be told to have hit nothing, so it does not count as an empty
    // click.
    EXPECT_EQ(emptyClicks, 0);
}

}  // namespace
