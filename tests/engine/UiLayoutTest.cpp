/*
 * Checks where rectangles end up on screen, first from anchors, pivots and offsets, then from
 * layout groups. The shared fixture supplies an engine, a canvas and helpers that build boxes and
 * run frames. Expected rectangles are in screen pixels with y pointing up, given as left, bottom,
 * width and height. A layout group places its children during a frame's pass or when a rebuild is
 * forced, so those tests run one of the two before they measure.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/camera/Screen.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiSystem.h"

using engine::GameObject;
using engine::Rect;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

namespace {

class UiRect : public testing::Test, public uitest::UiFixture {};

// Compares field by field, so that a failure shows which edge or size is off. It is a free
// function because inside the fixtures Rect names a helper that returns an object's RectTransform.
void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

TEST_F(UiRect, TheCanvasCoversTheScreenInPixels) {
    ExpectRect(Rect(canvasObject).ScreenRect(), {0, 0, 1080, 1920});
    e.GetScreen().SetSize(540, 960);  // half the reference: the canvas scales by 0.5
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 0.5f);
    ExpectRect(Rect(canvasObject).ScreenRect(), {0, 0, 540, 960});
    // Size stays in canvas units: 1080 * 0.5 gives the 540 pixels seen on screen.
    EXPECT_NEAR(Rect(canvasObject).Size().x, 1080, 1e-3f);
}

TEST_F(UiRect, AnchorsPivotAndOffsetsPlaceTheRectangle) {
    GameObject& panel = e.CreateObject<RectTransform>("panel", &canvasObject);
    RectTransform& r = Rect(panel);
    r.SetAnchors({0, 1}, {0, 1});
    r.SetPivot({0, 1});
    r.SetAnchoredPosition({10, -20});
    r.SetSizeDelta({100, 50});
    // Anchor and pivot are both the top left corner, so the top edge is 1920 - 20 = 1900 and the
    // bottom edge is 50 lower, at 1850.
    ExpectRect(r.ScreenRect(), {10, 1850, 100, 50});
    const auto corners = r.WorldCorners();
    EXPECT_TRUE(engine::Approximately(corners[1], {10, 1900, 0}));
    EXPECT_TRUE(engine::Approximately(corners[3], {110, 1850, 0}));

    Vector2 local;
    // Local points are measured from the pivot at (10, 1900): 60 - 10 = 50 and 1875 - 1900 = -25.
    ASSERT_TRUE(r.ScreenPointToLocalPoint({60, 1875}, local));
    EXPECT_NEAR(local.x, 50, 1e-3f);
    EXPECT_NEAR(local.y, -25, 1e-3f);
    EXPECT_TRUE(r.ContainsScreenPoint({60, 1875}));
    EXPECT_FALSE(r.ContainsScreenPoint({5, 1875}));

    GameObject& fill = e.CreateObject<RectTransform>("fill", &panel);
    RectTransform& f = Rect(fill);
    f.Stretch();
    f.SetOffsetMin({5, 5});
    f.SetOffsetMax({-5, -5});
    // Each side moves in by 5: the left is 10 + 5, the bottom 1850 + 5, and the size loses 10 both
    // ways.
    ExpectRect(f.ScreenRect(), {15, 1855, 90, 40});
    r.SetSizeDelta({200, 50});  // the stretched child follows its parent
    ExpectRect(f.ScreenRect(), {15, 1855, 190, 40});
}

TEST_F(UiRect, WorldPositionsAndReparentingKeepAnchoredValuesConsistent) {
    GameObject& a = Box("a", {200, 200}, {100, 100});
    GameObject& b = Box("b", {800, 1600}, {300, 300});
    RectTransform& ra = Rect(a);
    EXPECT_TRUE(engine::Approximately(ra.Position(), {200, 200, 0}));
    // Anchored values count from the anchor at the canvas centre, x = 540.
    EXPECT_NEAR(ra.AnchoredPosition().x, 200 - 540, 1e-3f);

    a.SetParent(&b);  // stays where it is on screen
    EXPECT_TRUE(engine::Approximately(ra.Position(), {200, 200, 0}, 1e-3f));
    // The same screen point seen from b's centre: 200 - 800 = -600, and 200 - 1600 = -1400 for y.
    EXPECT_NEAR(ra.AnchoredPosition().x, -600, 1e-3f);
    a.SetParent(&canvasObject, false);  // keeps its anchored position instead
    EXPECT_NEAR(ra.AnchoredPosition().x, -600, 1e-3f);
    // The kept values now count from the canvas centre (540, 960): 540 - 600 = -60 and 960 - 1400
    // = -440.
    EXPECT_TRUE(engine::Approximately(ra.Position(), {-60, -440, 0}, 1e-3f));
}

class UiLayout : public testing::Test, public uitest::UiFixture {
protected:
    // A 400 x 300 group centred on the canvas (left edge x = 340, top edge y = 1110) with three
    // 50 x 30 children.
    template <typename G>
    G& Group() {
        GameObject& o = Box("group", {540, 960}, {400, 300});
        G& g = o.AddComponent<G>();
        // The children's starting position does not matter, since the group's pass moves them. The
        // engine owns them; the vector holds plain pointers.
        for (int i = 0; i < 3; ++i)
            children.push_back(&Rect(Box("c" + std::to_string(i), {0, 0}, {50, 30}, &o)));
        return g;
    }
    std::vector<RectTransform*> children;
};

TEST_F(UiLayout, HorizontalGroupPlacesThreeChildrenInARow) {
    auto& g = Group<engine::HorizontalLayoutGroup>();
    g.SetPadding({10, 0, 5, 0});
    g.SetSpacing(20);
    g.SetChildForceExpand(false, false);
    Frames(1);  // the frame's pass
    // The first child starts at 340 + 10 = 350, and its bottom is 1110 - 5 - 30 = 1075. Each next
    // one is 50 + 20 further right.
    ExpectRect(children[0]->ScreenRect(), {350, 1075, 50, 30});
    ExpectRect(children[1]->ScreenRect(), {420, 1075, 50, 30});
    ExpectRect(children[2]->ScreenRect(), {490, 1075, 50, 30});

    // Centred, with the children sized to share the width.
    g.SetChildAlignment(engine::TextAnchor::MiddleCenter);
    g.SetChildControlSize(true, false);
    g.SetChildForceExpand(true, false);
    // Applies the new settings at once, without waiting for a frame.
    e.Ui().ForceRebuildLayout(Rect(g.GetGameObject()));
    // inner width 390, three slots of (390 - 40) / 3
    const float w = 350.0f / 3;
    ExpectRect(children[0]->ScreenRect(), {350, 942.5f, w, 30});  // 5 + (295 - 30) / 2 below the top
    ExpectRect(children[2]->ScreenRect(), {350 + 2 * (w + 20), 942.5f, w, 30});
}

TEST_F(UiLayout, VerticalGroupStacksThreeChildrenDownwards) {
    auto& g = Group<engine::VerticalLayoutGroup>();
    g.SetPadding({0, 0, 10, 0});
    g.SetSpacing(5);
    g.SetChildControlSize(true, false);
    g.SetChildForceExpand(true, false);
    g.SetChildAlignment(engine::TextAnchor::UpperCenter);
    Frames(1);
    // Controlled and expanded width fills the whole 400. The bottom is 1110 - 10 - 30 = 1070, and
    // each next child is 30 + 5 lower.
    ExpectRect(children[0]->ScreenRect(), {340, 1070, 400, 30});
    ExpectRect(children[1]->ScreenRect(), {340, 1035, 400, 30});
    ExpectRect(children[2]->ScreenRect(), {340, 1000, 400, 30});
}

TEST_F(UiLayout, TheFramesPassRunsOnlyWhenSomethingChanged) {
    auto& g = Group<engine::VerticalLayoutGroup>();
    g.SetChildForceExpand(false, false);
    Frames(1);
    // Second in the column with no spacing: 1110 - 2 * 30 = 1050.
    ExpectRect(children[1]->ScreenRect(), {340, 1050, 50, 30});

    // A tween moving a laid-out child is not undone by later passes...
    children[1]->SetAnchoredPosition(children[1]->AnchoredPosition() + Vector2{100, 0});
    Frames(1);
    ExpectRect(children[1]->ScreenRect(), {440, 1050, 50, 30});
    // ...but hiding a child lays the group out again.
    children[0]->GetGameObject().SetActive(false);
    Frames(1);
    // The child moves up into the first slot, and the pass also takes back the 100 it was shifted
    // sideways.
    ExpectRect(children[1]->ScreenRect(), {340, 1080, 50, 30});
    // So does a child that ignores the layout, and one added later.
    children[1]->GetGameObject().AddComponent<engine::LayoutElement>().SetIgnoreLayout(true);
    RectTransform& late = Rect(Box("late", {0, 0}, {50, 30}, &g.GetGameObject()));
    Frames(1);
    // The ignoring child takes no slot, so the third child is now first and the late one second.
    ExpectRect(children[2]->ScreenRect(), {340, 1080, 50, 30});
    ExpectRect(late.ScreenRect(), {340, 1050, 50, 30});
}

TEST_F(UiLayout, GridFillsRowsFromTheStartCorner) {
    auto& g = Group<engine::GridLayoutGroup>();
    g.SetCellSize({100, 50});
    g.SetSpacing({10, 10});
    g.SetConstraint(engine::GridConstraint::FixedColumnCount);
    g.SetConstraintCount(2);
    Frames(1);
    // Cells override the children's 50 x 30 size. The columns are 100 + 10 apart and the rows 50 +
    // 10.
    ExpectRect(children[0]->ScreenRect(), {340, 1060, 100, 50});
    ExpectRect(children[1]->ScreenRect(), {450, 1060, 100, 50});
    ExpectRect(children[2]->ScreenRect(), {340, 1000, 100, 50});
    g.SetStartCorner(engine::GridCorner::UpperRight);
    Frames(1);
    // Starting from the right reverses the order within a row, but the two columns stay at the
    // group's left edge, so the first child is at 450 and not at the far right.
    ExpectRect(children[0]->ScreenRect(), {450, 1060, 100, 50});
}

}  // namespace
