/*
 * Checks which UI object receives a touch and which events follow. Tests queue touches on the
 * engine's input and run frames; in each frame the UI system finds the topmost hit, and a press
 * decides who gets the later drag and release. Objects passed to Listen append lines to a shared
 * log, so one comparison covers receivers, order and missing events. The last tests ask whether a
 * pointer is over the UI, which relies on the same hit test.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"

using engine::GameObject;
using engine::Vector2;
using Log = std::vector<std::string>;

namespace {

class UiPointer : public testing::Test, public uitest::UiFixture {};

TEST_F(UiPointer, PressGoesToTheTopmostTargetInDrawOrder) {
    GameObject& back = Target("back", {500, 500}, {400, 400});
    GameObject& front = Target("front", {600, 500}, {400, 400});         // later sibling: on top
    GameObject& child = Target("child", {400, 500}, {100, 100}, &back);  // over its parent only
    Listen(back);
    Listen(front);
    Listen(child);

    Tap({700, 500});  // front only
    Tap({450, 500});  // back and front overlap: front
    // x = 350 is the child's left edge, 400 - 50, which still counts as inside; front begins at
    // 400.
    Tap({350, 500});  // back and its child: the child
    Tap({320, 650});  // back alone
    EXPECT_EQ(log, (Log{"front:down", "front:up", "front:click", "front:down", "front:up", "front:click",
                        "child:down", "child:up", "child:click", "back:down", "back:up", "back:click"}));
}

TEST_F(UiPointer, CanvasesStackBySortOrder) {
    GameObject& overlayObject = e.CreateObject<engine::RectTransform>("Overlay");
    auto& overlay = overlayObject.AddComponent<engine::Canvas>();
    Listen(Target("low", {540, 960}, {200, 200}));                   // on the first canvas
    Listen(Target("high", {540, 960}, {200, 200}, &overlayObject));  // on the second
    // Both targets cover the same area, so the canvas order alone decides: below the first canvas
    // at -1, above it at 5.
    overlay.SetSortOrder(-1);
    Tap({540, 960});
    overlay.SetSortOrder(5);
    Tap({540, 960});
    EXPECT_EQ(log, (Log{"low:down", "low:up", "low:click", "high:down", "high:up", "high:click"}));
}

TEST_F(UiPointer, UpAndDragGoToThePressedObjectAndClickNeedsTheReleaseOverIt) {
    GameObject& a = Target("a", {300, 300}, {200, 200});
    Listen(a);
    e.Ui().SetDragThreshold(10);
    e.GetInput().InjectDrag({300, 300}, {900, 300}, 3);  // released over nothing
    Frames(5);
    // The 600 pixel path is split into three moves of 200. The first passes the threshold, so the
    // drag begins before its first move is reported. Up precedes the end of the drag, and there is
    // no click.
    EXPECT_EQ(log, (Log{"a:down", "a:begin", "a:drag 200", "a:drag 200", "a:drag 200", "a:up", "a:end"}));

    log.clear();
    GameObject& b = Target("b", {900, 300}, {200, 200});
    Listen(b);
    e.GetInput().InjectDrag({300, 300}, {900, 300}, 2);  // released over another target
    Frames(4);
    // Two moves of 300 this time. Nothing from b appears: the release belongs to the pressed
    // object, even with another target under the finger.
    EXPECT_EQ(log, (Log{"a:down", "a:begin", "a:drag 300", "a:drag 300", "a:up", "a:end"}));
}

TEST_F(UiPointer, ButtonClicksOnlyWhenReleasedOverItAndWhileInteractable) {
    GameObject& target = Target("button", {540, 960}, {300, 120});
    auto& button = target.AddComponent<engine::Button>();
    int clicks = 0, downs = 0, ups = 0;
    button.AddClickListener([&] { ++clicks; });
    engine::Subscription d = button.PointerDown().Subscribe([&] { ++downs; });
    engine::Subscription u = button.PointerUp().Subscribe([&] { ++ups; });

    Tap({540, 960});
    EXPECT_EQ(clicks, 1);
    // Pressed on it, released outside (a button takes no drags): up, no click.
    e.GetInput().PushTouchDown(0, {540, 960});
    // Frame breaks spread the queued events over frames, so press, move and release are handled in
    // three separate ones.
    e.GetInput().PushFrameBreak();
    e.GetInput().PushTouchMove(0, {100, 100});
    e.GetInput().PushFrameBreak();
    e.GetInput().PushTouchUp(0, {100, 100});
    Frames(3);
    EXPECT_EQ(clicks, 1);
    // Down and up count both presses so far, while the click count ignores the one released
    // outside.
    EXPECT_EQ(downs, 2);
    EXPECT_EQ(ups, 2);

    button.SetInteractable(false);
    Tap({540, 960});
    button.SetInteractable(true);
    auto& group = canvasObject.AddComponent<engine::CanvasGroup>();
    // The group sits on the canvas above the button and blocks it, although the button's own flag
    // is true again.
    group.SetInteractable(false);
    Tap({540, 960});
    EXPECT_EQ(clicks, 1);
    group.SetInteractable(true);
    Tap({540, 960});
    EXPECT_EQ(clicks, 2);
}

TEST_F(UiPointer, HandlersAreFoundUpwardsFromTheHit) {
    GameObject& button = Box("button", {540, 960}, {300, 120});
    int clicks = 0;
    button.AddComponent<engine::Button>().AddClickListener([&] { ++clicks; });
    Target("label", {540, 960}, {200, 60}, &button);  // the image is on a child
    // The label's image takes the hit but has no handler, so the search climbs to the button on
    // its parent.
    Tap({540, 960});
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiPointer, WhatLetsHitsThrough) {
    Listen(Target("back", {540, 960}, {400, 400}));
    GameObject& panel = Target("panel", {540, 960}, {400, 400});
    Listen(panel);
    auto& group = panel.AddComponent<engine::CanvasGroup>();

    // Three separate ways to let a touch reach the object behind: a group that does not block, an
    // image that is no raycast target, and a disabled image. Each is undone before the next is
    // tested alone.
    group.SetBlocksRaycasts(false);
    Tap({540, 960});
    group.SetBlocksRaycasts(true);
    panel.GetComponent<engine::Image>()->SetRaycastTarget(false);
    Tap({540, 960});
    // Disabled before the raycast flag is restored, so that the disabled state is the only thing
    // letting the last tap through.
    panel.GetComponent<engine::Image>()->SetEnabled(false);
    panel.GetComponent<engine::Image>()->SetRaycastTarget(true);
    Tap({540, 960});
    EXPECT_EQ(log, (Log{"back:down", "back:up", "back:click", "back:down", "back:up", "back:click",
                        "back:down", "back:up", "back:click"}));
}

TEST_F(UiPointer, MasksClipHits) {
    GameObject& viewport = Box("viewport", {540, 960}, {200, 200});
    viewport.AddComponent<engine::Mask>();
    Listen(Target("item", {540, 1060}, {100, 100}, &viewport));  // half inside
    // The mask spans y from 860 to 1060 and the item from 1010 to 1110, so 1020 lies in both and
    // 1090 in the item alone.
    Tap({540, 1020});
    Tap({540, 1090});  // on the item, outside the mask
    EXPECT_EQ(log, (Log{"item:down", "item:up", "item:click"}));
}

TEST_F(UiPointer, OverUiUsesTheSameHitTest) {
    Target("target", {540, 960}, {200, 200});
    Target("ghost", {100, 100}, {100, 100}).GetComponent<engine::Image>()->SetRaycastTarget(false);
    struct Case {
        Vector2 at;
        bool over;
    };
    // On a target, on empty canvas, and on an image that is no raycast target, which does not
    // count as UI.
    const Case cases[] = {{{540, 960}, true}, {{900, 1500}, false}, {{100, 100}, false}};
    for (const Case& c : cases) {
        e.GetInput().PushTouchDown(3, c.at);
        Frames(1);
        EXPECT_EQ(e.Ui().IsPointerOverUi(3), c.over) << c.at.x << "," << c.at.y;
        EXPECT_EQ(e.Ui().IsPointerOverUi(), c.over);
        EXPECT_EQ(e.Ui().IsPointOverUi(c.at), c.over);
        e.GetInput().PushTouchUp(3, c.at);
        Frames(1);
        // The answer must survive the frame of the release, so that code reacting to the release
        // can still ask; one frame later the touch is forgotten.
        EXPECT_EQ(e.Ui().IsPointerOverUi(3), c.over) << "in the frame it ends";
        Frames(1);
        EXPECT_FALSE(e.Ui().IsPointerOverUi(3)) << "no touch";
    }
}

TEST_F(UiPointer, OverUiKeepsTheAnswerOfTheFramesDispatch) {
    GameObject& target = Target("close", {540, 960}, {200, 200});
    target.AddComponent<engine::Button>().AddClickListener([&] { target.SetActive(false); });
    e.GetInput().InjectTap({540, 960});
    Frames(2);  // the click hides the target during the dispatch
    // Asking by pointer returns what the dispatch found before the click hid the target. Asking by
    // point tests again and finds nothing.
    EXPECT_TRUE(e.Ui().IsPointerOverUi(0));
    EXPECT_FALSE(e.Ui().IsPointOverUi({540, 960}));
}

}  // namespace
