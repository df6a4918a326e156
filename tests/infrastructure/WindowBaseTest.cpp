/*
 * Drives single windows, sliding HUD elements, window buttons, world taps and unit timers through
 * simulated time and checks what they report. The fixtures build the UI in their constructors, so
 * a test body starts with the layers in place. A test then makes windows through the level or
 * arena manager, moves the clock with Frames or Seconds, and compares the journal lines, the
 * registry and the transforms. The journal gathers the lines of the whole test, so loops over
 * several windows clear it at the start of a round. The last test needs no scene: it writes a
 * small content folder and runs the resource check on it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/input/Input.h"
#include "engine/resources/ResourceCheck.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "infrastructure/WindowsTestSupport.h"
#include "infrastructure/helpers/InfrastructureComponents.h"
#include "infrastructure/input/InputService.h"
#include "infrastructure/shared/GameProperties.h"
#include "infrastructure/ticks/TimerInfo.h"
#include "infrastructure/windows/HudTransitionElement.h"
#include "infrastructure/windows/MetaOpenCloseWindow.h"
#include "infrastructure/windows/OpenCloseWindow.h"
#include "infrastructure/windows/WorldElement.h"
#include "support/TempFolder.h"

using engine::Vector2;
using engine::Vector3;
using game::HUDElementId;
using game::UIContainerDiffId;
using game::UIContainerId;
using game::WindowId;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class WindowBaseTest : public windowstest::WindowsFixture {
protected:
    // Runs before the constructor of a derived fixture, which can therefore already put elements
    // into the containers.
    WindowBaseTest() { BuildUi(); }

    // The journal line of the window, once.
    bool Said(const std::string& line) { return std::count(Lines().begin(), Lines().end(), line) == 1; }
};

// Compares all three axes within 1e-4, because a tween ends on a computed float. The label tells a
// failure at the start of an animation from one at its end.
void ExpectScale(const engine::Transform& t, float s, const char* what) {
    EXPECT_NEAR(t.LocalScale().x, s, 1e-4) << what;
    EXPECT_NEAR(t.LocalScale().y, s, 1e-4) << what;
    EXPECT_NEAR(t.LocalScale().z, s, 1e-4) << what;
}

// With no animation to wait for, the opening completes inside CreateWindow. The journal therefore
// notes the opening while the registry does not yet hold the id, and code that reacts to the
// opening cannot look the window up by id at that moment.
TEST_F(WindowBaseTest, AWindowWithoutAnimationReportsOpenedInsideInitBeforeItIsRegistered) {
    game::WindowBase* w = Ui().CreateWindow(WindowId::WinPopup, UIContainerId::None);
    ASSERT_NE(w, nullptr);
    EXPECT_THAT(Lines(), ElementsAre("WinPopup opened"));
    EXPECT_FALSE(level.Resolve<windowstest::Journal>().registeredAtOpen[WindowId::WinPopup]);
    EXPECT_EQ(Windows().Get(WindowId::WinPopup), w);

    int closed = 0;
    auto sub = w->Closed().Subscribe([&] { ++closed; });
    w->Close();
    // Closed, gone from the registry at once, and destroyed at the end of the frame.
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(Windows().Has(WindowId::WinPopup));
    // The object is only marked here and lives until the frame ends, which is why the second Close
    // below may still go through the same pointer.
    EXPECT_TRUE(w->GetGameObject().DestroyPending());
    // Closing a window that is already on its way out must not raise Closed again: the count stays
    // at 1.
    w->Close();
    EXPECT_EQ(closed, 1);
    // Taken while the object still exists. After the next frame the raw pointer dangles, and the
    // handle is what can still be asked.
    engine::Handle<game::WindowBase> handle(w);
    Frames(1);
    EXPECT_FALSE(handle.Alive());
}

// The time scale is 0, so an opening that ran on game time would never get past its first value.
// The three cases cover a whole window growing from 0, a panel that fades while its content grows,
// and a panel that just fades.
TEST_F(WindowBaseTest, WindowsOpenOnUnscaledTimeWhileTheGameStandsStill) {
    struct Case {
        WindowId id;
        bool content;  // a panel whose content grows from 0.9
        bool panel;    // fades in from 0.3
    };
    const Case cases[] = {
        {WindowId::WorkshopPanel, false, false},
        {WindowId::HardInfoPanel, true, true},
        {WindowId::DebugPanel, false, true},
    };
    engine.GetTime().SetTimeScale(0);
    for (const Case& c : cases) {
        const std::string name(engine::EnumName(c.id));
        SCOPED_TRACE(name);
        Lines().clear();
        game::WindowBase* w = Ui().CreateWindow(c.id, UIContainerId::None);
        ASSERT_NE(w, nullptr);
        // The transform the opening scales. For a panel with content it is a different one from
        // the window's own, so the window itself keeps its scale while the content grows.
        engine::Transform& scaled = w->TweenTransform();
        auto* group = w->GetGameObject().GetComponent<engine::CanvasGroup>();
        EXPECT_EQ(group != nullptr, c.panel);
        if (c.panel) {
            ASSERT_NE(group, nullptr);
            EXPECT_FLOAT_EQ(group->Alpha(), 0.3f);
        }
        if (c.content) {
            EXPECT_NE(&scaled, &w->GetTransform());
            ExpectScale(scaled, 0.9f, "content at the start");
        } else if (!c.panel) {
            ExpectScale(scaled, 0, "window at the start");
        }
        // Two checks bracket the length of the opening: at 0.25 s nothing is reported yet, and by
        // 0.55 s the window must have reported opened.
        Seconds(0.25);
        EXPECT_THAT(Lines(), IsEmpty());
        Seconds(0.3);
        EXPECT_THAT(Lines(), ElementsAre(name + " opened"));
        // An animated window reports after CreateWindow has returned, so here the registry already
        // knows it, unlike a window without animation.
        EXPECT_TRUE(level.Resolve<windowstest::Journal>().registeredAtOpen[c.id]);
        ExpectScale(scaled, 1, "at the end");
        if (group) {
            EXPECT_FLOAT_EQ(group->Alpha(), 1);
        }
        w->Close();
    }
    // Proves that the openings above did not lean on game time: it has not moved at all.
    EXPECT_EQ(engine.GetTime().GameTime(), 0);
}

// The close comes at 0.2 s, inside an opening that is still running at 0.25 s. The full second
// afterwards gives a leftover opening time to finish, and an "opened" line would then show up
// beside "closed".
TEST_F(WindowBaseTest, AWindowClosedDuringItsOpeningReportsClosedButNeverOpened) {
    for (WindowId id : {WindowId::WorkshopPanel, WindowId::HardInfoPanel}) {
        const std::string name(engine::EnumName(id));
        Lines().clear();
        game::WindowBase* w = Ui().CreateWindow(id, UIContainerId::None);
        Seconds(0.2);
        w->Close();
        Seconds(1);
        EXPECT_THAT(Lines(), ElementsAre(name + " closed")) << name;
        EXPECT_FALSE(Windows().Has(id));
    }
}

// DestroyWindow takes the id out and raises WindowRemoved, but the journal gets no "closed" line.
// Code that must run on both ways out should listen to the removal, not to the close.
TEST_F(WindowBaseTest, DestroyingAWindowSkipsItsCloseSequenceAndFreesItsId) {
    Ui().CreateWindow(WindowId::SettingsPopup, UIContainerId::None);
    std::vector<WindowId> removed;
    auto sub = Windows().WindowRemoved().Subscribe([&](WindowId id) { removed.push_back(id); });
    Ui().DestroyWindow(WindowId::SettingsPopup);
    // The id is already gone, so the second call does nothing: one removal is recorded, not two.
    Ui().DestroyWindow(WindowId::SettingsPopup);
    EXPECT_THAT(removed, ElementsAre(WindowId::SettingsPopup));
    EXPECT_THAT(Lines(), ElementsAre("SettingsPopup opened"));
    // The popup was the one user of the shared close button, so the button goes with it even
    // without a close sequence.
    EXPECT_EQ(Ui().GetHUDElement(HUDElementId::CloseButton), nullptr);
    // No frame has passed since the destruction: the id is free at once, not when the object dies.
    EXPECT_NE(Ui().CreateWindow(WindowId::SettingsPopup, UIContainerId::None), nullptr);
}

// A world widget over a point of the level: the camera at z -10 looks at the origin.
class Marker : public game::WorldElement {
public:
    // Sets the two inherited fields that place the element: the world point it stands over and the
    // shift from it on the screen.
    void Aim(Vector3 target, Vector3 offset) {
        _targetPosition = target;
        _offset = offset;
    }
};

TEST_F(WindowBaseTest, AWorldElementStandsOverItsPointAfterEveryFrame) {
    engine::GameObject& cam = engine.CreateObject("Main Camera");
    cam.GetTransform().SetPosition({0, 0, -10});
    auto& camera = cam.AddComponent<engine::Camera>();
    camera.SetOrthographicSize(10);
    // Stored before the marker exists, so the single frame below already has a camera to project
    // with.
    data.MainCamera = engine::Handle<engine::Camera>(camera);
    Marker* marker = nullptr;
    level.Instantiate("Marker", [&](engine::GameObject& o) { marker = &o.AddComponent<Marker>(); });
    marker->Aim({1, 2, 0}, {5, -5, 0});
    Frames(1);
    const Vector3 screen = camera.WorldToScreenPoint({1, 2, 0});
    const Vector3 at = marker->GetTransform().Position();
    // The offset is added after the projection, so 5 means five units on the screen whatever the
    // camera's size. Depth is passed through unshifted.
    EXPECT_NEAR(at.x, screen.x + 5, 1e-3);
    EXPECT_NEAR(at.y, screen.y - 5, 1e-3);
    EXPECT_NEAR(at.z, screen.z, 1e-3);
}

// The arena HUD's three sliding elements, which come in from the left over 1 s.
class SlideTest : public WindowBaseTest {
protected:
    // The base constructor has built the containers by now, and the elements need them as parents.
    SlideTest() { MetaUi().CreateHUDElements(); }

    // Dereferences the lookup directly, so the id must belong to an element that has been made and
    // not destroyed.
    Vector2 At(HUDElementId id) { return Ui().GetHUDElement(id)->AnchoredPosition(); }
    game::HudTransitionElement& Slide(HUDElementId id) {
        return *Ui().GetHUDElement(id)->GetGameObject().GetComponent<game::HudTransitionElement>();
    }
    // One screen width to the left of the resting place at (0, 0). It fits the 1080 wide test
    // screen and would have to follow a change of that width.
    static constexpr Vector2 kEdge{-1080, 0};
};

// Times count from the TransitionGroup call with its delay of 2 s: at 1.9 s the elements still
// wait at the edge, at 2.5 s they are about halfway, and at 3.1 s the 1 s slide is over.
TEST_F(SlideTest, TheArenaHudGoesIntoItsWorldsAndItsGroupSlidesInAfterTheDelay) {
    EXPECT_EQ(Ui().GetHUDElement(HUDElementId::MetaEnterButton)->GetGameObject().Parent(),
              Object(Container(UIContainerId::HUD, UIContainerDiffId::Main)));
    for (HUDElementId id : {HUDElementId::MetaExitButton, HUDElementId::MetaTop, HUDElementId::MetaBottom}) {
        EXPECT_EQ(Ui().GetHUDElement(id)->GetGameObject().Parent(),
                  Object(Container(UIContainerId::HUD, UIContainerDiffId::Meta)));
    }
    // Taken out before the group plays, so the bottom element must still stand at (0, 0) at the
    // end.
    MetaUi().RemoveTransitionInGroup(game::MetaUIManager::kHudGroup, Slide(HUDElementId::MetaBottom));
    MetaUi().TransitionGroup(game::MetaUIManager::kHudGroup, false, 2);
    // At the edge at once, through the delay.
    EXPECT_EQ(At(HUDElementId::MetaTop), kEdge);
    Seconds(1.9);
    EXPECT_EQ(At(HUDElementId::MetaExitButton), kEdge);
    EXPECT_EQ(At(HUDElementId::MetaTop), kEdge);
    Seconds(0.6);
    EXPECT_GT(At(HUDElementId::MetaTop).x, kEdge.x);
    EXPECT_LT(At(HUDElementId::MetaTop).x, 0);
    Seconds(0.6);
    EXPECT_EQ(At(HUDElementId::MetaExitButton), (Vector2{0, 0}));
    EXPECT_EQ(At(HUDElementId::MetaTop), (Vector2{0, 0}));
    EXPECT_EQ(At(HUDElementId::MetaBottom), (Vector2{0, 0}));  // out of the group: never moved

    // The flag true slides out. Without a delay the 1 s slide fits into the 1.1 s waited.
    MetaUi().TransitionGroup(game::MetaUIManager::kHudGroup, true, 0);
    Seconds(1.1);
    EXPECT_EQ(At(HUDElementId::MetaTop), kEdge);
    // A group that does not exist plays nothing.
    MetaUi().TransitionGroup(7, false, 0);
}

// A slide starts from the current position and replaces the one before it, waiting or running.
// Otherwise an element reversed midway would jump, or a delayed slide in would bring back an
// element that was just sent out.
TEST_F(SlideTest, SlidingOutLeavesFromWhereTheElementStandsAndOutlastsAWaitingSlideIn) {
    game::HudTransitionElement& top = Slide(HUDElementId::MetaTop);
    top.Open(nullptr, 0);
    Seconds(0.5);
    const float midway = At(HUDElementId::MetaTop).x;
    ASSERT_LT(midway, 0);
    ASSERT_GT(midway, kEdge.x);
    int closed = 0;
    top.Close([&] { ++closed; }, 0);
    Frames(1);
    // One frame of movement is allowed for, hence the 60 units. The next check rules out a step
    // back towards the centre.
    EXPECT_NEAR(At(HUDElementId::MetaTop).x, midway, 60);
    EXPECT_LE(At(HUDElementId::MetaTop).x, midway + 1);
    Seconds(1);
    EXPECT_EQ(At(HUDElementId::MetaTop), kEdge);
    EXPECT_EQ(closed, 1);

    // In after 2 s, out at once: it stays out.
    int opened = 0;
    top.Open([&] { ++opened; }, 2);
    top.Close(nullptr, 0);
    // The slide in would have ended after 2 s of delay and 1 s of movement, so 4 s is long enough
    // to catch it, and its callback, if it had survived.
    Seconds(4);
    EXPECT_EQ(At(HUDElementId::MetaTop), kEdge);
    EXPECT_EQ(opened, 0);
}

// Without a UI rectangle Open does nothing and drops the callback, so a caller must not wait for
// it. The 2 s are twice the length of a slide.
TEST_F(SlideTest, AnElementThatIsNoUiRectangleNeverSlidesNorCallsBack) {
    auto& plain = engine.CreateObject("Plain").AddComponent<game::HudTransitionElement>();
    plain.GetTransform().SetPosition({3, 0, 0});
    int called = 0;
    plain.Open([&] { ++called; }, 0);
    Seconds(2);
    EXPECT_EQ(called, 0);
    EXPECT_EQ(plain.GetTransform().Position().x, 3);
}

// The map is worked out from the screen handed in, so it is asked for after the resize. Left and
// right use the width, 720, and up and down use the height, 1280; the sign points to the side the
// element comes from.
TEST_F(SlideTest, TheEdgeOffsetsFollowTheScreen) {
    engine.GetScreen().SetSize(720, 1280);
    const auto map = game::GameProperties::TransitionMap(engine.GetScreen());
    EXPECT_EQ(map.Find(game::TransitionSide::RightToCenter)->x, 720);
    EXPECT_EQ(map.Find(game::TransitionSide::LeftToCenter)->x, -720);
    EXPECT_EQ(map.Find(game::TransitionSide::UpToCenter)->y, 1280);
    EXPECT_EQ(map.Find(game::TransitionSide::DownToCenter)->y, -1280);
}

// A second Add under a taken key is ignored rather than replacing the first. The key is the
// enumeration together with the number, and Remove frees it.
TEST_F(SlideTest, KeyedTransitionsKeepTheFirstRegistration) {
    auto& transitions = level.Resolve<game::TransitionService>();
    transitions.Add(HUDElementId::MetaTop, Slide(HUDElementId::MetaTop));
    transitions.Add(HUDElementId::MetaTop, Slide(HUDElementId::MetaBottom));
    EXPECT_EQ(transitions.Get(HUDElementId::MetaTop), &Slide(HUDElementId::MetaTop));
    // The same number of another enumeration is another key.
    EXPECT_EQ(transitions.Get(static_cast<WindowId>(HUDElementId::MetaTop)), nullptr);
    transitions.Remove(HUDElementId::MetaTop);
    EXPECT_EQ(transitions.Get(HUDElementId::MetaTop), nullptr);
}

// Buttons that open and close windows, 0.1 s of real time after the tap.
class WindowButtonTest : public WindowBaseTest {
protected:
    // Builds a button with the window component T beside it, in the level's or the arena's
    // context. The fields are filled inside the callback, before the frame in which the component
    // starts.
    template <typename T>
    engine::Button& Make(engine::Context& context, bool isOpen, WindowId id, bool closeLast) {
        engine::Button* button = nullptr;
        context.Instantiate("WindowButton", [&](engine::GameObject& o) {
            button = &o.AddComponent<engine::Button>();
            T& b = o.AddComponent<T>();
            b.IsOpen = isOpen;
            b.WindowId = id;
            b.IsCloseLastWindow = closeLast;
        });
        Frames(1);  // its start wires the click
        return *button;
    }
    // Waits 0.15 s, past the 0.1 s between a tap and its effect, so the result can be checked
    // right after.
    void Tap(engine::Button& b) {
        b.Click();
        Seconds(0.15);
    }
};

TEST_F(WindowButtonTest, AButtonOpensItsWindowOnceClosesItOrClosesTheLastOne) {
    // Game time stands still, so the button's delay has to run on real time.
    engine.GetTime().SetTimeScale(0);
    engine::Button& open = Make<game::OpenCloseWindow>(level, true, WindowId::WinPopup, true);
    open.Click();
    Frames(3);
    EXPECT_FALSE(Windows().Has(WindowId::WinPopup));
    Seconds(0.1);
    EXPECT_TRUE(Windows().Has(WindowId::WinPopup));
    // The id is open, so no second window is made. The close-last flag is set on this button too,
    // yet the popup stays: opening takes precedence over it.
    Tap(open);
    EXPECT_THAT(Lines(), ElementsAre("WinPopup opened"));

    // With the flag off the button closes by id: WinPopup goes, although SettingsPopup was opened
    // after it.
    engine::Button& closeIt = Make<game::OpenCloseWindow>(level, false, WindowId::WinPopup, false);
    Ui().CreateWindow(WindowId::SettingsPopup, UIContainerId::None);
    Tap(closeIt);
    EXPECT_THAT(Registered(), ElementsAre("SettingsPopup"));
    Tap(closeIt);  // not open: nothing
    EXPECT_THAT(Registered(), ElementsAre("SettingsPopup"));

    // With the flag on the id is not looked at. The HUD window is the newest but is passed over,
    // so SettingsPopup is the one closed.
    engine::Button& closeLast = Make<game::OpenCloseWindow>(level, false, WindowId::WinPopup, true);
    Ui().CreateWindow(WindowId::HUD, UIContainerId::None);
    Tap(closeLast);
    EXPECT_THAT(Registered(), ElementsAre("HUD"));

    // The arena's button opens through the arena's manager, into the Meta sub-container.
    engine::Button& meta = Make<game::MetaOpenCloseWindow>(arena, true, WindowId::MetaInventoryPanel, true);
    Tap(meta);
    EXPECT_EQ(ParentOf(Windows().Get(WindowId::MetaInventoryPanel)),
              Object(Container(UIContainerId::Normal, UIContainerDiffId::Meta)));
}

TEST_F(WindowBaseTest, ATapOnTheWorldClosesEveryWindowButTheHudFirst) {
    engine::GameObject& cam = engine.CreateObject("Main Camera");
    cam.GetTransform().SetPosition({0, 0, -10});
    auto& camera = cam.AddComponent<engine::Camera>();
    data.MainCamera = engine::Handle<engine::Camera>(camera);
    game::InputService input(data, engine, nullptr, &Windows());
    input.Initialize();
    // The service is made by hand here, so the test itself has to call its Tick in the frame.
    auto tick = engine.OnPhase(engine::FramePhase::Tick, [&] { input.Tick(); });
    std::vector<std::string> openAtEmptyClick;
    // Takes the list at the moment of the event. Checking the registry afterwards could not show
    // that the popups were closed before the listeners heard of the click.
    auto empty = input.EmptyClick().Subscribe([&] { openAtEmptyClick = Registered(); });

    Ui().CreateWindow(WindowId::HUD, UIContainerId::None);
    Ui().CreateWindow(WindowId::WinPopup, UIContainerId::None);
    Ui().CreateWindow(WindowId::SettingsPopup, UIContainerId::None);
    engine.GetInput().PushTouchDown(0, {540, 400});
    // Splits the press from the release, so that they arrive in different frames as a real tap
    // does.
    engine.GetInput().PushFrameBreak();
    engine.GetInput().PushTouchUp(0, {540, 400});
    engine.GetInput().PushFrameBreak();
    Frames(3);
    EXPECT_THAT(openAtEmptyClick, ElementsAre("HUD"));
    EXPECT_THAT(Registered(), ElementsAre("HUD"));
}

// Two calls give two widgets that live side by side, each with its own length, placed at the
// target and not at the unit.
TEST_F(WindowBaseTest, AUnitsTimerOpensAWidgetPerCallFilledOverTheSeconds) {
    game::TimerInfo* info = nullptr;
    level.Instantiate("Unit", [&](engine::GameObject& o) {
        info = &o.AddComponent<game::TimerInfo>();
        engine::GameObject& head = engine.CreateObject("Head", &o);
        head.GetTransform().SetPosition({1, 2, 3});
        info->Target = engine::Handle<engine::Transform>(head.GetTransform());
    });
    info->CreateTimer(4);
    info->CreateTimer(2.5f);
    const auto timers = engine.FindObjectsOfType<windowstest::ProbeTimer>();
    // Stops the test here if a widget is missing, since the next lines index the list.
    ASSERT_EQ(timers.size(), 2u);
    EXPECT_FLOAT_EQ(timers[0]->seconds, 4);
    EXPECT_FLOAT_EQ(timers[1]->seconds, 2.5f);
    for (const auto* t : timers) {
        EXPECT_EQ(t->position.x, 1);
        EXPECT_EQ(t->position.z, 3);
        EXPECT_EQ(t->GetGameObject().Parent(), nullptr);  // the record and the call both say None
    }
}

// Of the four records two are sound: Menu has a close button and names the High layer, and Top
// uses a template with a window. Settings has a close button but names no layer, and Win points at
// a template without a WindowBase component.
TEST(WindowContent, TheResourceCheckReportsACloseButtonWindowOutsideTheHighLayerAndATemplateWithoutAWindow) {
    testsupport::TempFolder dir;
    dir.Write("T/Plain.template.json", R"({"name": "Plain", "rect": {}})");
    dir.Write("T/Window.template.json",
              R"({"name": "Window", "rect": {}, "components": [{"type": "WindowBase"}]})");
    dir.Write("StaticData/UI/Windows/_manifest.json", R"(["Settings", "Menu", "Win"])");
    dir.Write(
        "StaticData/UI/Windows/Settings.json",
        R"({"$type": "DataWindow", "Type": "SettingsPopup", "Template": "T/Window", "UseCloseButton": true})");
    dir.Write("StaticData/UI/Windows/Menu.json", R"({"$type": "DataWindow", "Type": "MenuPopup",
        "Template": "T/Window", "UseCloseButton": true, "Container": "High"})");
    dir.Write("StaticData/UI/Windows/Win.json",
              R"({"$type": "DataWindow", "Type": "WinPopup", "Template": "T/Plain"})");
    dir.Write("StaticData/UI/HUD/_manifest.json", R"(["Top"])");
    dir.Write("StaticData/UI/HUD/Top.json",
              R"({"$type": "DataHUDElement", "Type": "Top", "Template": "T/Window"})");
    engine::ContentRegistry registry;
    // Filled before the check, because the type names in the JSON, such as WindowBase and
    // DataWindow, are matched against this registry.
    engine::RegisterEngineComponents(registry.components);
    game::RegisterInfrastructureComponents(registry);
    game::RegisterWindowsContent(registry);
    const engine::ResourceIssues issues = engine::CheckResources(dir.Path(), registry);
    std::vector<std::string> found;
    for (const auto& i : issues.All())
        found.push_back(i.file + " " + i.path);
    // The order of the issues does not matter, but their number does: a complaint about Menu or
    // Top would fail the test as well.
    EXPECT_THAT(found, testing::UnorderedElementsAre("StaticData/UI/Windows/Settings.json Container",
                                                     "StaticData/UI/Windows/Win.json Template"));
}

}  // namespace
