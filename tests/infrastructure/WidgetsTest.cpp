/*
 * Tests the UI widgets by building small object trees in code, calling the widgets and stepping
 * the engine by hand at a fixed frame time. Shared fixtures supply the engine, a few named sprites
 * and helpers to create UI objects, and derived fixtures add a progress bar, an arrow panel or a
 * row of tabs. Many tests walk a table of cases, and some tables depend on their order because a
 * widget keeps its look from one case to the next. Widgets that need scene services are created
 * through a container context, and those tests unload the scene before the container goes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/di/Container.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextSubMesh.h"
#include "infrastructure/AudioTestSupport.h"
#include "infrastructure/scenes/DataScene.h"
#include "infrastructure/ticks/TicksService.h"
#include "infrastructure/widgets/ArrowHelper.h"
#include "infrastructure/widgets/ButtonAnimationWithMask.h"
#include "infrastructure/widgets/ButtonImageSwitcher.h"
#include "infrastructure/widgets/ButtonStateSwitcher.h"
#include "infrastructure/widgets/ButtonTextColorSwitcher.h"
#include "infrastructure/widgets/ButtonWithText.h"
#include "infrastructure/widgets/DisableTextSubmeshMask.h"
#include "infrastructure/widgets/GridAdjuster.h"
#include "infrastructure/widgets/ImageSwitcher.h"
#include "infrastructure/widgets/SwitchSprites.h"
#include "infrastructure/widgets/SwitchSpritesWithIcon.h"
#include "infrastructure/widgets/Tab.h"
#include "infrastructure/widgets/TabsGroup.h"
#include "infrastructure/widgets/UILookAtCameraRotation.h"
#include "infrastructure/widgets/UIProgressBar.h"
#include "support/LogCapture.h"

namespace {

using engine::GameObject;
using engine::Handle;
using engine::Vector3;
using game::ButtonStateType;
using game::ItemContainer;

// Every step has this length, so animation times turn into a known number of frames.
constexpr double kFrame = 1.0 / 60;

const engine::Color kGreen{0, 1, 0}, kRed{1, 0, 0}, kGrey{0.5f, 0.5f, 0.5f};

// Widgets hold sprites by pointer and the tests compare addresses; the name only makes a sprite
// recognisable.
engine::Sprite Named(const char* name) {
    engine::Sprite s;
    s.name = name;
    return s;
}

using Props = game::ButtonStateSwitcher::ButtonStateProperties;
using Objects = std::vector<Handle<GameObject>>;

// Builds one state record in a single expression. The defaults describe a look that leaves the
// button off and touches no objects or texts, so a test passes only the parts it cares about.
Props Look(ButtonStateType state, const engine::Sprite* sprite, engine::Color color = {},
           bool isActive = false, Objects hidden = {}, Objects shown = {},
           std::vector<Handle<engine::Text>> texts = {}) {
    Props p;
    p.State = state;
    p.Sprite = sprite;
    p.Color = color;
    p.IsActive = isActive;
    p.HiddenObjects = std::move(hidden);
    p.ShowObjects = std::move(shown);
    p.TextMeshes = std::move(texts);
    return p;
}

// Compares each axis separately with a tolerance, since turned directions carry rounding errors;
// the text tells which step failed.
void ExpectNear(Vector3 actual, Vector3 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-3) << what;
}

class WidgetsTest : public ::testing::Test {
protected:
    // This body runs before the members are destroyed, so the scene's images go while the sprites
    // they point to still exist.
    ~WidgetsTest() override { engine.UnloadNow(engine.ActiveScene()); }

    void Run(double seconds) {
        // Adding 0.5 rounds to the nearest frame. 0.15 s gives 9 frames and 0.35 s gives 21; plain
        // truncation could lose one when the division lands just below a whole number.
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5); ++i)
            engine.Step(kFrame);
    }

    // Creates the object with a RectTransform in place of the plain transform, which Rect relies
    // on.
    GameObject& Ui(const std::string& name, GameObject* parent = nullptr, bool active = true) {
        return engine.CreateObject<engine::RectTransform>(name, parent, active);
    }
    static engine::RectTransform& Rect(GameObject& o) {
        // The cast is unchecked: pass only objects made with a RectTransform, as Ui does. A plain
        // object from CreateObject would be undefined behaviour.
        return static_cast<engine::RectTransform&>(o.GetTransform());
    }

    engine::Engine engine;
    // Four distinct addresses, so a test can tell which sprite a widget picked; they must outlive
    // the images that show them.
    engine::Sprite first = Named("First"), second = Named("Second"), third = Named("Third"),
                   fourth = Named("Fourth");
};

// ---- button looks --------------------------------------------------------------------------------

TEST_F(WidgetsTest, AButtonTakesTheLookOfItsStateAndKeepsItForAStateWithoutARecord) {
    GameObject& buttonObject = Ui("BuyButton");
    auto& image = buttonObject.AddComponent<engine::Image>();
    auto& button = buttonObject.AddComponent<engine::Button>();
    auto& label = Ui("Label", &buttonObject).AddComponent<engine::Text>();
    GameObject& price = Ui("Price", &buttonObject);
    GameObject& lock = Ui("Lock", &buttonObject);
    GameObject& timer = Ui("Timer", &buttonObject);
    auto& switcher = buttonObject.AddComponent<game::ButtonStateSwitcher>();
    // The switcher is given only the button. The image whose sprite changes is the one on the same
    // object.
    switcher.Button = Handle<engine::Button>(button);
    auto h = [](GameObject& o) { return Handle<GameObject>(o); };
    switcher.Properties = {
        Look(ButtonStateType::Active, &first, kGreen, true, {h(lock), h(timer)}, {h(price)}, {label}),
        // The timer is in both lists and ends shown.
        Look(ButtonStateType::Inactive, &second, kGrey, false, {h(price), h(timer)}, {h(lock), h(timer)},
             {label}),
        Look(ButtonStateType::Stop, &third, kRed, false, {h(price)}, {h(timer)}),
    };
    // Turns the list into the lookup that Switch uses; records set after this have no effect until
    // the next Init.
    switcher.Init();

    struct Case {
        ButtonStateType state;
        bool interactable;
        const engine::Sprite* sprite;
        bool price, lock, timer;
        engine::Color color;
    };
    // The order matters, since each row starts from what the row before left. Stop does not
    // mention the lock, which is hidden only because Active ran just before. Start and None have
    // no record and so repeat the whole Stop row, including the button being off.
    const Case cases[] = {
        {ButtonStateType::Active, true, &first, true, false, false, kGreen},
        {ButtonStateType::Inactive, false, &second, false, true, true, kGrey},
        {ButtonStateType::Active, true, &first, true, false, false, kGreen},
        // Stop colours no text, so the label keeps the active colour.
        {ButtonStateType::Stop, false, &third, false, false, true, kGreen},
        {ButtonStateType::Start, false, &third, false, false, true, kGreen},
        {ButtonStateType::None, false, &third, false, false, true, kGreen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(engine::EnumName(c.state)));
        switcher.Switch(c.state);
        // Follows the record's IsActive, not the state's name; a state without a record leaves it
        // alone.
        EXPECT_EQ(button.Interactable(), c.interactable);
        EXPECT_EQ(image.GetSprite(), c.sprite);
        EXPECT_EQ(price.ActiveSelf(), c.price);
        EXPECT_EQ(lock.ActiveSelf(), c.lock);
        EXPECT_EQ(timer.ActiveSelf(), c.timer);
        EXPECT_EQ(label.GetColor(), c.color);
    }
}

TEST_F(WidgetsTest, ButtonStateRecordsAreReadAgainOnInitAndAStateListedTwiceKeepsItsFirst) {
    GameObject& o = Ui("Button");
    auto& image = o.AddComponent<engine::Image>();
    auto& button = o.AddComponent<engine::Button>();
    auto& switcher = o.AddComponent<game::ButtonStateSwitcher>();
    switcher.Button = Handle<engine::Button>(button);
    // The list is filled after the component was added and nothing has read it yet, so the Switch
    // below finds no record and the image stays without a sprite.
    switcher.Properties = {Look(ButtonStateType::Active, &first)};
    switcher.Switch(ButtonStateType::Active);  // not read yet
    EXPECT_EQ(image.GetSprite(), nullptr);

    switcher.Init();
    switcher.Switch(ButtonStateType::Active);
    EXPECT_EQ(image.GetSprite(), &first);

    // Replaces the earlier record and lists Active twice, to tell three outcomes apart: a stale
    // first sprite, the first new entry or the last one.
    switcher.Properties = {Look(ButtonStateType::Active, &second), Look(ButtonStateType::Active, &third)};
    // Capturing must begin before Init, which is where the duplicate is reported.
    testsupport::LogCapture log;
    switcher.Init();
    EXPECT_TRUE(log.Contains("the state Active is listed twice"));
    // The duplicate is dropped and the record from the first Init is gone, which leaves a single
    // entry.
    EXPECT_EQ(switcher.PropertiesDictionary().size(), 1u);
    switcher.Switch(ButtonStateType::Active);
    EXPECT_EQ(image.GetSprite(), &second);
}

// Unlike the state switcher above, these two have no notion of a missing record: Start and None
// fall back to the active look instead of keeping the last one.
TEST_F(WidgetsTest, ImageAndTextSwitchersShowTheStopAndInactiveLooksAndTheActiveOneForEveryOtherState) {
    GameObject& o = Ui("Button");
    auto& images = o.AddComponent<game::ButtonImageSwitcher>();
    images.Image = Handle<engine::Image>(o.AddComponent<engine::Image>());
    images.ActiveSprite = &first;
    images.InactiveSprite = &second;
    images.StopSprite = &third;
    auto& colours = o.AddComponent<game::ButtonTextColorSwitcher>();
    colours.TextMesh = Handle<engine::Text>(Ui("Label", &o).AddComponent<engine::Text>());
    colours.ActiveColor = kGreen;
    colours.InactiveColor = kGrey;
    colours.StopColor = kRed;

    struct Case {
        ButtonStateType state;
        const engine::Sprite* sprite;
        engine::Color color;
    };
    // Start comes right after Inactive, so its active look cannot be left over from the row
    // before.
    const Case cases[] = {
        {ButtonStateType::Stop, &third, kRed},       {ButtonStateType::Active, &first, kGreen},
        {ButtonStateType::Inactive, &second, kGrey}, {ButtonStateType::Start, &first, kGreen},
        {ButtonStateType::None, &first, kGreen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(engine::EnumName(c.state)));
        images.Switch(c.state);
        colours.Switch(c.state);
        EXPECT_EQ(images.Image->GetSprite(), c.sprite);
        EXPECT_EQ(colours.TextMesh->GetColor(), c.color);
    }
}

TEST_F(WidgetsTest, SpriteSwitchersShowTheAskedSpriteAndABadIndexChangesNothing) {
    GameObject& o = Ui("Flag");
    auto& sprites = o.AddComponent<game::SwitchSprites>();
    sprites.Image = Handle<engine::Image>(o.AddComponent<engine::Image>());
    sprites.Sprites = {&first, &second};
    sprites.Switch(1);
    EXPECT_EQ(sprites.Image->GetSprite(), &second);
    testsupport::LogCapture log;
    // With two sprites the valid indices are 0 and 1. 2 is the first one past the end and -1 lies
    // below the range; each logs one error and leaves the image as it was.
    sprites.Switch(2);
    sprites.Switch(-1);
    EXPECT_EQ(log.Count(engine::LogType::Error), 2u);
    EXPECT_EQ(sprites.Image->GetSprite(), &second);

    GameObject& icon = Ui("Icon", &o);
    auto& withIcon = o.AddComponent<game::SwitchSpritesWithIcon>();
    // Both widgets drive the same image, so the checks below can go on reading it through the
    // first one.
    withIcon.Image = sprites.Image;
    withIcon.Icon = Handle<engine::Image>(icon.AddComponent<engine::Image>());
    withIcon.OnSprite = &third;
    withIcon.OffSprite = &fourth;
    // The first argument picks the on or off sprite and the second shows or hides the icon. The
    // two calls use opposite values to show that neither follows the other.
    withIcon.Switch(true, false);
    EXPECT_EQ(sprites.Image->GetSprite(), &third);
    EXPECT_FALSE(icon.ActiveSelf());
    withIcon.Switch(false, true);
    EXPECT_EQ(sprites.Image->GetSprite(), &fourth);
    EXPECT_TRUE(icon.ActiveSelf());
}

// ---- grid, progress bar, arrows ------------------------------------------------------------------

TEST_F(WidgetsTest, AGridFitsItsCellsToItsWidthWithSevenARowOnWideScreens) {
    // The usable width is the width less the padding on both sides, and a cell is its share of
    // that less the spacing. For 1600 that is 1560, which is over 1500, so the count becomes 7 and
    // a cell is 1560 / 7 - 10, about 212.86 wide. For 1400 it is 1360, the count stays 5 and a
    // cell is 262 wide.
    struct Case {
        float width;
        int countInRow;
        int expectedCount;
        float cellWidth;
    };
    // Padding 20, spacing 10, template cell 200 x 260.
    const Case cases[] = {
        {1600, 5, 7, 1560.0f / 7 - 10},
        {1400, 5, 5, 1360.0f / 5 - 10},
        {1540, 4, 4, 1500.0f / 4 - 10},  // exactly 1500 is not wide
        {500, 0, 1, 460.0f - 10},        // a broken count is logged and taken as one
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("width " + std::to_string(c.width));
        GameObject& o = Ui("Grid");
        // The width, cell size and count all have to be set before the first frame, because that
        // is when the adjuster reads them.
        Rect(o).SetSizeDelta({c.width, 900});
        auto& grid = o.AddComponent<engine::GridLayoutGroup>();
        grid.SetSpacing({10, 10});
        grid.SetCellSize({200, 260});
        auto& adjuster = o.AddComponent<game::GridAdjuster>();
        adjuster.CountInRow = c.countInRow;
        testsupport::LogCapture log;
        Run(kFrame);
        // The adjuster writes the count it used back into its own field, both for a wide grid and
        // for a broken count.
        EXPECT_EQ(adjuster.CountInRow, c.expectedCount);
        EXPECT_NEAR(grid.CellSize().x, c.cellWidth, 1e-3);
        // The height grows by as much as the width did, not in proportion. A cell 262 wide is 62
        // wider than the template, so it becomes 322 high.
        EXPECT_NEAR(grid.CellSize().y, 260 + (c.cellWidth - 200), 1e-3);
        // The capture is made anew in each round, so an error from one case is not counted in the
        // next.
        EXPECT_EQ(log.Count(engine::LogType::Error), c.countInRow < 1 ? 1u : 0u);
        o.Destroy();
    }
}

// A bar with a fill image and a text, wired the way the widget expects and starting empty.
class ProgressBarTest : public WidgetsTest {
protected:
    ProgressBarTest() {
        GameObject& o = Ui("Bar");
        bar = &o.AddComponent<game::UIProgressBar>();
        fill = &Ui("Fill", &o).AddComponent<engine::Image>();
        fill->SetType(engine::ImageType::Filled);
        // Starting from zero makes the growth visible; the tests compare later values with this
        // one.
        fill->SetFillAmount(0);
        bar->Fill = Handle<engine::Image>(fill);
        bar->TextMesh = Handle<engine::Text>(Ui("Text", &o).AddComponent<engine::Text>());
    }

    game::UIProgressBar* bar = nullptr;
    engine::Image* fill = nullptr;
};

// The text and the fill run on different clocks: the text is written within the call, while the
// fill is animated by later frames.
TEST_F(ProgressBarTest, TheMoneyTextShowsAtOnceAndTheFillGrowsOverAThirdOfASecond) {
    bar->UpdateInfo(1500, 3000);
    EXPECT_EQ(bar->TextMesh->GetText(), "1.5K/3K");
    // No frame has run yet, so the fill must not have moved even though the text is already new.
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0);
    Run(0.15);
    // After 0.15 s the fill must be clearly on its way to 1500 / 3000 = 0.5 but not there. The
    // bounds are wide so that they do not fix the shape of the curve.
    EXPECT_GT(fill->FillAmount(), 0.1f);
    EXPECT_LT(fill->FillAmount(), 0.5f);
    // Brings the total to 0.35 s, just past a third of a second, so the animation has ended.
    Run(0.2);
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.5f);
    bar->Clear();
    EXPECT_FALSE(bar->GetGameObject().ActiveSelf());
}

// Dividing by a maximum of zero would give infinity for 5 / 0 and NaN for 0 / 0. The bar has to
// settle on full when there is something to show and on empty when there is nothing.
TEST_F(ProgressBarTest, AMaximumOfZeroFillsToAWholeOrEmptyBarInsteadOfNaN) {
    struct Case {
        double current, max;
        const char* text;
        float fill;
    };
    const Case cases[] = {{5, 0, "5/0", 1}, {0, 0, "0/0", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Starting half full means that both cases have to move, one up and one down, so an
        // untouched bar cannot pass.
        fill->SetFillAmount(0.5f);
        bar->UpdateInfo(c.current, c.max);
        Run(0.35);
        EXPECT_EQ(bar->TextMesh->GetText(), c.text);
        // The comparison below would also fail on NaN; this one names the cause.
        EXPECT_FALSE(std::isnan(fill->FillAmount()));
        EXPECT_FLOAT_EQ(fill->FillAmount(), c.fill);
    }
}

// A 600-wide panel at (540, 300) with an arrow at its centre; the arrow may go from -200 to 200.
class ArrowTest : public WidgetsTest {
protected:
    // Serves both arrow widgets, which share the same field names. The panel must have been made
    // with Ui because its RectTransform is resized here.
    template <typename T>
    T& MakeArrow(GameObject& o) {
        Rect(o).SetSizeDelta({600, 200});
        Rect(o).SetAnchoredPosition({540, 300});
        GameObject& arrow = Ui("Arrow", &o);
        // The arrow's height of -100 is there to be checked later: only the horizontal position
        // may change.
        Rect(arrow).SetAnchoredPosition({0, -100});
        auto& helper = o.template AddComponent<T>();
        helper.RectTransform = Handle<engine::RectTransform>(Rect(o));
        helper.ArrowTransform = Handle<engine::RectTransform>(Rect(arrow));
        helper.ArrowPadding = {-200, 200};
        return helper;
    }
};

// The pivot is the target's share of the 1080-wide screen, and the arrow sits that far from the
// panel's centre along its 600 width. For 270 the pivot is 0.25 and the arrow is at (0.25 - 0.5) *
// 600 = -150.
TEST_F(ArrowTest, ThePanelPivotsAtTheTargetAndTheArrowStaysWithinItsPadding) {
    struct Case {
        float screenX;
        float pivotX;
        float arrowX;
    };
    const Case cases[] = {
        {540, 0.5f, 0},
        {270, 0.25f, -150},
        {972, 0.9f, 200},  // would be 240
        {0, 0, -200},      // would be -300
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("screen x " + std::to_string(c.screenX));
        GameObject& o = Ui("Panel");
        auto& helper = MakeArrow<game::UIArrowHelper>(o);
        // The target's height of 1500 must have no effect; the pivot's y and the arrow's y are
        // checked to be unchanged.
        helper.Init({c.screenX, 1500, 0});
        EXPECT_NEAR(Rect(o).Pivot().x, c.pivotX, 1e-4);
        EXPECT_NEAR(Rect(o).Pivot().y, 0.5f, 1e-4);
        EXPECT_NEAR(helper.ArrowTransform->AnchoredPosition().x, c.arrowX, 1e-3);
        EXPECT_NEAR(helper.ArrowTransform->AnchoredPosition().y, -100, 1e-3);
        o.Destroy();
    }
}

// The same panel with a target given in world units, first with a camera from the scene's data and
// then without one.
TEST_F(ArrowTest, AWorldTargetIsSeenThroughTheScenesCamera) {
    GameObject& cameraObject = engine.CreateObject("Main Camera");
    cameraObject.GetTransform().SetPosition({0, 0, -10});
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(10);
    auto data = std::make_unique<game::DataScene>();
    // The camera has to be set here, since the data is moved into the container below and the
    // pointer is empty afterwards.
    data->MainCamera = Handle<engine::Camera>(camera);
    engine::Container container{engine};
    engine::Context& level = container.CreateContext("Level");
    level.Bind<game::DataScene>().FromInstance(std::move(data));
    level.Start();

    // Filled in by the callback, so it is valid only once Instantiate has run it.
    game::ArrowHelper* helper = nullptr;
    // Building the panel through the context is what lets the helper reach the scene's data; the
    // bare panel further down is made outside of it.
    level.Instantiate("Canvas",
                      [&](GameObject& root) { helper = &MakeArrow<game::ArrowHelper>(Ui("Panel", &root)); });
    // Half the view is 10 x 1080 / 1920 = 5.625 units wide, so x = 2.8125 is three quarters across.
    helper->Init({2.8125f, 0, 0});
    EXPECT_NEAR(helper->RectTransform->Pivot().x, 0.75f, 1e-3);

    GameObject& bare = Ui("BarePanel");
    auto& unseen = MakeArrow<game::ArrowHelper>(bare);
    testsupport::LogCapture log;
    // Without a camera the position is used as a screen position after the error is logged, so 270
    // gives 270 / 1080 = 0.25.
    unseen.Init({270, 0, 0});
    EXPECT_TRUE(log.Contains("the scene has no camera"));
    EXPECT_NEAR(unseen.RectTransform->Pivot().x, 0.25f, 1e-4);
    // The container is local and is gone before the fixture's destructor runs, so the scene is
    // unloaded here while the context still exists.
    engine.UnloadNow(engine.ActiveScene());
}

// ---- tabs ----------------------------------------------------------------------------------------

// A row of three wear-slot tabs.
class TabsTest : public WidgetsTest {
protected:
    // Each tab gets its own image and button and a handle to the shared row layout, and is then
    // added to the group. The images start with a sprite that is neither the selected nor the
    // deselected one, so a tab that was never touched shows up in the checks.
    TabsTest() {
        GameObject& row = Ui("Tabs");
        auto& layout = row.AddComponent<engine::HorizontalLayoutGroup>();
        group = &row.AddComponent<game::TabsGroup>();
        for (ItemContainer slot : {ItemContainer::Head, ItemContainer::Body, ItemContainer::Hand}) {
            GameObject& o = Ui(std::string(engine::EnumName(slot)), &row);
            o.AddComponent<engine::Image>().SetSprite(&first);
            auto& tab = o.AddComponent<game::Tab>();
            tab.ItemContainer = slot;
            tab.Button = Handle<engine::Button>(o.AddComponent<engine::Button>());
            tab.HorizontalLayout = Handle<engine::HorizontalLayoutGroup>(layout);
            tab.SelectSprite = &second;
            tab.DeselectSprite = &third;
            group->Tabs.emplace_back(tab);
        }
    }

    // Finds tabs by slot, so the tests do not depend on their order in the group.
    game::Tab& TabOf(ItemContainer slot) {
        for (const auto& t : group->Tabs) {
            if (t->ItemContainer == slot)
                return *t;
        }
        // Throws because there is no tab to refer to; the test framework reports the exception as
        // a failure of that test.
        throw std::logic_error("no tab");
    }
    const engine::Sprite* SpriteOf(ItemContainer slot) {
        return TabOf(slot).GetGameObject().GetComponent<engine::Image>()->GetSprite();
    }
    float ScaleOf(ItemContainer slot) { return TabOf(slot).GetTransform().LocalScale().x; }

    // Exactly one tab selected, at full size, or none.
    void ExpectSelected(ItemContainer selected) {
        // Passing None matches no slot in the loop, so every tab is then expected to be deselected
        // and at normal size.
        for (ItemContainer slot : {ItemContainer::Head, ItemContainer::Body, ItemContainer::Hand}) {
            SCOPED_TRACE(std::string(engine::EnumName(slot)));
            const bool isSelected = slot == selected;
            EXPECT_EQ(SpriteOf(slot), isSelected ? &second : &third);
            // Growth is animated, so call this only after enough frames have run, or right after a
            // deselection, which resets the size at once.
            EXPECT_NEAR(ScaleOf(slot), isSelected ? game::Tab::SELECTED_SCALE : 1.0f, 1e-4);
        }
    }

    game::TabsGroup* group = nullptr;
};

TEST_F(TabsTest, SelectingASlotGrowsItsTabAndASlotNoTabHasSelectsNone) {
    group->Select(ItemContainer::Body);
    EXPECT_EQ(SpriteOf(ItemContainer::Body), &second);
    // The sprite changes within the call, but the size has to wait for frames.
    EXPECT_FLOAT_EQ(ScaleOf(ItemContainer::Body), 1);
    Run(0.35);
    ExpectSelected(ItemContainer::Body);

    group->Select(ItemContainer::None);
    // No frame is run in between: deselecting restores both the sprite and the normal size
    // immediately.
    ExpectSelected(ItemContainer::None);
}

TEST_F(TabsTest, ATabDeselectedWhileItStillGrowsStaysAtItsNormalSize) {
    group->Select(ItemContainer::Body);
    // Six frames, which stops the growth of the Body tab partway.
    Run(0.1);
    group->Select(ItemContainer::Hand);
    // Long enough for a growth that was still running to finish. Had deselecting only reset the
    // size and left the animation alive, the Body tab would end up large again.
    Run(0.5);
    ExpectSelected(ItemContainer::Hand);
}

// Follows a click over time: nothing is called back at once, the callback comes within 0.15 s, and
// the tab reaches its full size after the further 0.35 s.
TEST_F(TabsTest, AClickDeselectsTheOthersThenCallsBackWithItsSlotAndSelectsIt) {
    std::vector<ItemContainer> calls;
    group->Init([&](ItemContainer slot) { calls.push_back(slot); });
    TabOf(ItemContainer::Hand).Button->Click();
    // The callback is delayed, so code that reacts to a click must not count on it within the same
    // call.
    EXPECT_TRUE(calls.empty());
    Run(0.15);
    EXPECT_EQ(calls, std::vector<ItemContainer>{ItemContainer::Hand});
    Run(0.35);
    ExpectSelected(ItemContainer::Hand);

    TabOf(ItemContainer::Head).Button->Click();
    // Covers the callback delay and the growth in one run. The list then holds one entry per
    // click, in click order.
    Run(0.5);
    EXPECT_EQ(calls, (std::vector<ItemContainer>{ItemContainer::Hand, ItemContainer::Head}));
    ExpectSelected(ItemContainer::Head);
}

// ---- facing the camera, rendering fixes --------------------------------------------------------

TEST_F(WidgetsTest, AWorldLabelTurnsItsBackToTheCameraAfterEveryFrameWhileEnabled) {
    GameObject& cameraObject = engine.CreateObject("Arena Camera");
    cameraObject.GetTransform().SetPosition({0, 20, -10});
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    // The label finds its camera through this data and not by searching the scene, so it must be
    // bound before the label is created.
    auto data = std::make_unique<game::DataScene>();
    data->MainCamera = Handle<engine::Camera>(camera);
    engine::Container container{engine};
    engine::Context& arena = container.CreateContext("Arena");
    arena.Bind<game::TicksService>();
    arena.Bind<game::DataScene>().FromInstance(std::move(data));
    arena.Start();

    game::UILookAtCameraRotation* label = nullptr;
    arena.Instantiate("Label",
                      [&](GameObject& o) { label = &o.AddComponent<game::UILookAtCameraRotation>(); });
    engine.Step(kFrame);
    EXPECT_EQ(label->TargetCamera(), &camera);
    // The label stands at the origin, so the direction away from a camera at (0, 20, -10) is (0,
    // -20, 10): it looks where the camera looks, not back at it.
    ExpectNear(label->GetTransform().Forward(), Vector3{0, -20, 10}.Normalized(), "from above");
    EXPECT_GT(label->GetTransform().Up().y, 0);

    // From (10, 0, 0) the direction away is (-1, 0, 0). Moving the camera between frames shows
    // that the turn is redone and not made only once.
    cameraObject.GetTransform().SetPosition({10, 0, 0});
    engine.Step(kFrame);
    ExpectNear(label->GetTransform().Forward(), {-1, 0, 0}, "from the side");
    ExpectNear(label->GetTransform().Up(), {0, 1, 0}, "from the side");

    label->SetEnabled(false);
    cameraObject.GetTransform().SetPosition({0, 0, -10});
    // The camera is now at (0, 0, -10), which would turn the label to (0, 0, 1); while disabled it
    // has to keep its old direction.
    engine.Step(kFrame);
    ExpectNear(label->GetTransform().Forward(), {-1, 0, 0}, "switched off");

    label->SetEnabled(true);
    cameraObject.Destroy();
    // The destroyed camera is still there for this frame's turn, which is why the expected
    // direction below is the one for (0, 0, -10) and not the old (-1, 0, 0).
    engine.Step(kFrame);
    engine.Step(kFrame);  // no camera any more: it stays as it was
    ExpectNear(label->GetTransform().Forward(), {0, 0, 1}, "last turn before the camera went");
    // Must come before the end of the body, where the container that supplied the label's services
    // is destroyed.
    engine.UnloadNow(engine.ActiveScene());
}

TEST_F(WidgetsTest, RenderingFixesApplyWhenTheirComponentsStart) {
    GameObject& buttonObject = Ui("Button");
    buttonObject.AddComponent<engine::Image>().SetSprite(&first);
    GameObject& mask = Ui("Mask", &buttonObject);
    // The caption is inactive on purpose: the button has to find its text among inactive children
    // as well.
    GameObject& caption = Ui("Caption", &buttonObject, false);
    auto& label = caption.AddComponent<engine::Text>();
    auto& button = buttonObject.AddComponent<game::ButtonWithText>();
    // Checked before any frame has run, so the text is available without waiting for the component
    // to start.
    EXPECT_EQ(button.TextMesh(), &label);
    auto& animation = buttonObject.AddComponent<game::ButtonAnimationWithMask>();
    animation.Button = Handle<engine::Button>(button);
    // This image gets no sprite here. The one it shows after the first frame is taken from the
    // button's own image.
    animation.MaskImage = Handle<engine::Image>(mask.AddComponent<engine::Image>());

    GameObject& panel = Ui("Panel");
    auto& richText = Ui("Text", &panel).AddComponent<engine::Text>();
    auto& icons = Ui("Icons", &richText.GetGameObject()).AddComponent<engine::TextSubMesh>();
    // Also inactive, and like the icons it lies two levels below the panel, so the fix must search
    // the whole tree and include hidden objects.
    auto& fallback = Ui("Fallback", &richText.GetGameObject(), false).AddComponent<engine::TextSubMesh>();
    panel.AddComponent<game::DisableTextSubmeshMask>();

    // The components start during this frame; until then neither the mask sprite nor the maskable
    // flags have changed.
    engine.Step(kFrame);
    EXPECT_EQ(animation.MaskImage->GetSprite(), &first);
    EXPECT_FALSE(icons.Maskable());
    EXPECT_FALSE(fallback.Maskable());
    // Only the sub-meshes lose their masking. The text they belong to must stay maskable.
    EXPECT_TRUE(richText.Maskable());
}

// ---- the on/off switch, with its tap sound -------------------------------------------------------

class ImageSwitcherTest : public audiotest::AudioFixture {
protected:
    // The manager is loaded before each test so that the tap sound has its clip and output group.
    ImageSwitcherTest() { manager.Load(); }
    ~ImageSwitcherTest() override { engine.UnloadNow(engine.ActiveScene()); }

    engine::Sprite on = Named("On"), off = Named("Off");
};

TEST_F(ImageSwitcherTest, ATapFlipsTheSwitchWithTheTapSoundAtOnceAndEverySwitchIsReported) {
    GameObject& o = engine.CreateObject<engine::RectTransform>("SoundSwitch");
    auto& image = o.AddComponent<engine::Image>();
    auto& switcher = o.AddComponent<game::ImageSwitcher>();
    switcher.Image = Handle<engine::Image>(image);
    switcher.EnableSprite = &on;
    switcher.DisableSprite = &off;
    std::vector<bool> reported;
    // Subscribed before the first Switch, so the list holds every report from the start.
    auto sub = switcher.Switched.Subscribe([&](bool enable) { reported.push_back(enable); });

    switcher.Switch(true);
    // Setting the same value again is reported again; listeners cannot take a report to mean that
    // the value changed.
    switcher.Switch(true);
    EXPECT_EQ(reported, (std::vector<bool>{true, true}));
    EXPECT_EQ(image.GetSprite(), &on);
    // Switching from code is silent. Only the tap below may create a sound source.
    EXPECT_TRUE(Sources("Sound2D").empty());

    // The tap flips the current value, true after the calls above, to false. Everything below is
    // checked without stepping the engine, so the sprite, the report and the sound must all happen
    // within the call.
    switcher.OnPointerClick({});
    EXPECT_FALSE(switcher.IsEnable);
    EXPECT_EQ(reported.back(), false);
    EXPECT_EQ(image.GetSprite(), &off);
    const auto sounds = Sources("Sound2D");
    // Asserted before the first element is read; one tap must give exactly one source.
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds[0]->Clip(), game::AudioManager::GetAudioClip(game::SoundId::Tap));
    EXPECT_FLOAT_EQ(sounds[0]->Volume(), 0.5f);
    ASSERT_TRUE(sounds[0]->OutputGroup());
    EXPECT_EQ(sounds[0]->OutputGroup()->Name(), "Core-SFX");
}

}  // namespace
