/*
 * Checks that widget and countdown components can be loaded from JSON templates. The fixture
 * registers the game's content types and writes a small sprite sheet into a temporary folder,
 * which stands in for the game's resources. One test writes a large panel template, requires the
 * resource check to find nothing wrong, then instantiates the panel in a running engine and reads
 * the fields back from the live components. The other feeds the check small broken templates and
 * looks for an issue at the exact path of the bad field. Both rely on the same registry for the
 * check and for loading.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/di/Container.h"
#include "engine/resources/ResourceCheck.h"
#include "engine/resources/ResourceStore.h"
#include "engine/resources/TemplateInstantiator.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Text.h"
#include "infrastructure/content/GameContent.h"
#include "infrastructure/countdown/DayAndHoursUITimer.h"
#include "infrastructure/countdown/UITimer.h"
#include "infrastructure/ticks/TicksService.h"
#include "infrastructure/widgets/ArrowHelper.h"
#include "infrastructure/widgets/ButtonStateSwitcher.h"
#include "infrastructure/widgets/ButtonWithText.h"
#include "infrastructure/widgets/GridAdjuster.h"
#include "infrastructure/widgets/SwitchSprites.h"
#include "infrastructure/widgets/TabsGroup.h"
#include "support/TempFolder.h"

namespace {

using game::ButtonStateType;

// The templates below refer to these two sprites by name. Any other name, such as the "Gone" used
// in the broken cases, cannot be resolved, so renaming a sprite here breaks the panel.
constexpr const char* kSprites =
    R"({"texture": "Sprites/ui.png", "sprites": [{"name": "On"}, {"name": "Off"}]})";

// A panel that uses every widget and countdown text with its fields.
constexpr const char* kPanel = R"({
  "name": "ShopPanel", "rect": {},
  "components": [
    {"type": "TabsGroup", "fields": {"tabs": [{"object": "Tabs/Head"}, {"object": "Tabs/Body"}]}},
    {"type": "DisableTextSubmeshMask"},
    {"type": "UIArrowHelper", "fields": {"rectTransform": {"object": ""}, "arrowTransform": {"object": "Arrow"},
                                          "arrowPadding": [-200, 200]}}
  ],
  "children": [
    {"name": "Tabs", "rect": {}, "components": [{"type": "HorizontalLayoutGroup"}], "children": [
      {"name": "Head", "rect": {}, "components": [{"type": "Image"}, {"type": "Button"},
        {"type": "Tab", "fields": {"itemContainer": "Head", "button": {"object": "Tabs/Head"},
          "horizontalLayout": {"object": "Tabs"}, "select": {"sprite": "On"}, "deselect": {"sprite": "Off"}}}]},
      {"name": "Body", "rect": {}, "components": [{"type": "Image"}, {"type": "Button"},
        {"type": "Tab", "fields": {"itemContainer": "Body", "button": {"object": "Tabs/Body"},
          "horizontalLayout": {"object": "Tabs"}, "select": {"sprite": "On"}, "deselect": {"sprite": "Off"}}}]}
    ]},
    {"name": "Arrow", "rect": {}},
    {"name": "BuyButton", "rect": {}, "components": [
      {"type": "Image"},
      {"type": "ButtonWithText", "fields": {"interactable": false}},
      {"type": "ButtonStateSwitcher", "fields": {"button": {"object": "BuyButton"}, "properties": [
        {"state": "Active", "sprite": {"sprite": "On"}, "color": "#00FF00", "isActive": true,
         "hiddenObjects": [{"object": "BuyButton/Lock"}], "showObjects": [{"object": "BuyButton/Price"}],
         "textMeshes": [{"object": "BuyButton/Price"}]},
        {"state": "Inactive", "sprite": {"sprite": "Off"}, "showObjects": [{"object": "BuyButton/Lock"}]}
      ]}},
      {"type": "ButtonImageSwitcher", "fields": {"image": {"object": "BuyButton"}, "active": {"sprite": "On"},
        "inactive": {"sprite": "Off"}, "stop": {"sprite": "Off"}}},
      {"type": "ButtonTextColorSwitcher", "fields": {"textMesh": {"object": "BuyButton/Price"},
        "active": "#FFFFFF", "inactive": "#808080", "stop": "#FF0000"}},
      {"type": "ButtonAnimationWithMask", "fields": {"button": {"object": "BuyButton"},
        "maskImage": {"object": "BuyButton/Mask"}}}
    ], "children": [
      {"name": "Price", "rect": {}, "components": [{"type": "Text", "fields": {"text": "100"}}]},
      {"name": "Lock", "rect": {}, "active": false},
      {"name": "Mask", "rect": {}, "components": [{"type": "Image"}]}
    ]},
    {"name": "Switch", "rect": {}, "components": [
      {"type": "Image"},
      {"type": "ImageSwitcher", "fields": {"image": {"object": "Switch"}, "enable": {"sprite": "On"},
        "disable": {"sprite": "Off"}, "isEnable": true}},
      {"type": "SwitchSprites", "fields": {"image": {"object": "Switch"},
        "sprite": [{"sprite": "On"}, {"sprite": "Off"}]}},
      {"type": "SwitchSpritesWithIcon", "fields": {"image": {"object": "Switch"}, "icon": {"object": "Switch/Icon"},
        "on": {"sprite": "On"}, "off": {"sprite": "Off"}}}
    ], "children": [{"name": "Icon", "rect": {}, "components": [{"type": "Image"}]}]},
    {"name": "Grid", "rect": {}, "components": [{"type": "GridLayoutGroup"},
      {"type": "GridAdjuster", "fields": {"padding": 30, "countInRow": 4}}]},
    {"name": "Bar", "rect": {}, "components": [
      {"type": "UIProgressBar", "fields": {"fill": {"object": "Bar/Fill"}, "textMesh": {"object": "Bar/Text"}}}
    ], "children": [
      {"name": "Fill", "rect": {}, "components": [{"type": "Image"}]},
      {"name": "Text", "rect": {}, "components": [{"type": "Text"}, {"type": "TextSubMesh"}]}
    ]},
    {"name": "Pointer", "rect": {}, "components": [{"type": "ArrowHelper", "fields": {
      "rectTransform": {"object": "Pointer"}, "arrowTransform": {"object": "Arrow"}, "arrowPadding": [0, 10]}}]},
    {"name": "Label", "components": [{"type": "UILookAtCameraRotation"}]},
    {"name": "Timers", "rect": {}, "components": [
      {"type": "Text"},
      {"type": "UITimer", "fields": {"timerText": {"object": "Timers"}, "hide": false, "extraText": "Ends in "}},
      {"type": "UIMinAndSecTimer", "fields": {"timerText": {"object": "Timers"}, "active": "#FFFFFF",
        "disable": "#808080", "useLetters": false}},
      {"type": "HoursAndMinutesUITimer", "fields": {"timerText": {"object": "Timers"}}},
      {"type": "DayAndHoursUITimer", "fields": {"timerText": {"object": "Timers"}}},
      {"type": "DaysHoursMinutesUITimer", "fields": {"timerText": {"object": "Timers"}}}
    ]}
  ]
})";

// Gives each test its own folder and registry, so a template written by one test is never seen by
// the check in another.
class WidgetTemplatesTest : public ::testing::Test {
protected:
    WidgetTemplatesTest() {
        // The component types and their fields must be registered before a check or a load, since
        // both look them up in this registry.
        game::RegisterGameContent(registry);
        // The manifest entry "ui" is the file name below without its ".sprites.json" ending; the
        // two have to stay in step.
        dir.Write("Sprites/_manifest.json", R"(["ui"])");
        dir.Write("Sprites/ui.sprites.json", kSprites);
    }

    // The problems reported for one template file.
    std::vector<engine::ResourceIssue> IssuesOf(const std::string& file) const {
        std::vector<engine::ResourceIssue> out;
        // Each call checks the whole folder again, so it sees whatever template was written last.
        const engine::ResourceIssues issues = engine::CheckResources(dir.Path(), registry);
        for (const auto& i : issues.All()) {
            // The sprite files are checked too; keeping only the asked file stops a problem
            // elsewhere from being taken for one in the template.
            if (i.file == file)
                out.push_back(i);
        }
        return out;
    }

    testsupport::TempFolder dir;
    engine::ContentRegistry registry;
};

// Goes from file to live objects: the check must pass first, then the same file is loaded, run for
// one frame and read back field by field.
TEST_F(WidgetTemplatesTest, EveryWidgetAndCountdownTextReadsItsFieldsFromATemplate) {
    dir.Write("UI/ShopPanel.template.json", kPanel);
    const auto issues = IssuesOf("UI/ShopPanel.template.json");
    // The streamed part is evaluated only when the expectation fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(issues.empty()) << issues.front().Describe();

    // Locals are destroyed in reverse order, so the container, instantiator and store go before
    // the engine they were given. Keep the engine first.
    engine::Engine engine;
    engine::ResourceStore store{dir.Path(), registry};
    engine::TemplateInstantiator instantiator{engine, store};
    engine::Container container{engine};
    engine::Context& level = container.CreateContext("Level");
    level.Bind<game::TicksService>();
    level.Start();
    // The template is named by its path inside the folder without ".template.json", so this loads
    // the file written above.
    engine::GameObject* panel = instantiator.Instantiate("UI/ShopPanel", level);
    ASSERT_NE(panel, nullptr);
    // One frame lets the new components wake and start before their state is read.
    engine.Step(1.0 / 60);

    auto* tabs = panel->GetComponent<game::TabsGroup>();
    // An assertion rather than an expectation, because the lines below index into the list and
    // would read past its end if an entry were missing.
    ASSERT_EQ(tabs->Tabs.size(), 2u);
    // Index 1 is "Tabs/Body", the second entry of the template's list, so this also shows that the
    // list keeps its order.
    EXPECT_EQ(tabs->Tabs[1]->ItemContainer, game::ItemContainer::Body);
    EXPECT_EQ(tabs->Tabs[1]->HorizontalLayout->GetGameObject().Name(), "Tabs");
    EXPECT_EQ(tabs->Tabs[1]->SelectSprite->name, "On");

    engine::GameObject* buy = engine.Find("BuyButton");
    auto* looks = buy->GetComponent<game::ButtonStateSwitcher>();
    ASSERT_EQ(looks->PropertiesDictionary().size(), 2u);  // read before it woke
    // The template sets this to false, and it has to be seen before any Switch, because the Active
    // look below turns the button on.
    EXPECT_FALSE(buy->GetComponent<game::ButtonWithText>()->Interactable());
    EXPECT_EQ(buy->GetComponent<game::ButtonWithText>()->TextMesh()->GetText(), "100");
    // Children keep the template's order: Price is 0, Lock is 1 and Mask is 2. The name is
    // asserted next, so a reordered template fails there and not in a misleading way later.
    engine::GameObject& lock = buy->Child(1);
    ASSERT_EQ(lock.Name(), "Lock");
    // Lock starts inactive in the template and only the Inactive record shows it, so finding it
    // active proves that the record's object reference was resolved.
    looks->Switch(ButtonStateType::Inactive);
    EXPECT_TRUE(lock.ActiveSelf());
    looks->Switch(ButtonStateType::Active);
    // BuyButton has no component of type "Button"; the lookup by the base type finds its
    // ButtonWithText, which the Active record has just made interactable.
    EXPECT_TRUE(buy->GetComponent<engine::Button>()->Interactable());
    // Price holds the only Text below the button, and "#00FF00" from the Active record is read as
    // (0, 1, 0).
    EXPECT_EQ(buy->GetComponentInChildren<engine::Text>()->GetColor(), engine::Color(0, 1, 0));

    auto* sprites = engine.Find("Switch")->GetComponent<game::SwitchSprites>();
    ASSERT_EQ(sprites->Sprites.size(), 2u);
    EXPECT_EQ(sprites->Sprites[1]->name, "Off");

    auto* grid = engine.Find("Grid")->GetComponent<game::GridAdjuster>();
    EXPECT_FLOAT_EQ(grid->Padding, 30);
    // The adjuster has already had a frame to run, and the count from the template is still in
    // place.
    EXPECT_EQ(grid->CountInRow, 4);

    engine::GameObject* timers = engine.Find("Timers");
    auto* plain = timers->GetComponent<game::UITimer>();
    // False comes from the template, while the DayAndHoursUITimer below leaves the field out and
    // keeps its default of true. Together they show that a given value replaces the default and a
    // missing one does not.
    EXPECT_FALSE(plain->Hide);
    EXPECT_EQ(plain->ExtraText, "Ends in ");
    auto* days = timers->GetComponent<game::DayAndHoursUITimer>();
    EXPECT_TRUE(days->Hide);
    EXPECT_TRUE(days->UseLetters);
    // The reference names the timer's own object, and the handle ends up on the Text component
    // found there.
    EXPECT_EQ(days->TimerText.Get(), timers->GetComponent<engine::Text>());
    // Unloads the scene while the container and the store that its objects were built from still
    // exist; at the end of the test body these are destroyed.
    engine.UnloadNow(engine.ActiveScene());
}

// Each case puts one mistake into an otherwise tiny template and names the path at which it must
// be reported.
TEST_F(WidgetTemplatesTest, TheResourceCheckReportsBrokenWidgetFields) {
    struct Case {
        const char* name;
        const char* components;
        // Built as object, component type, field. Members of a record list carry their index, as
        // in properties[1].state, where the second of two equal states is blamed. A bad entry in a
        // plain list of objects or sprites is reported at the list itself, without an index.
        const char* path;
    };
    const Case cases[] = {
        {"a state listed twice",
         R"([{"type": "ButtonStateSwitcher", "fields": {"properties": [{"state": "Stop"}, {"state": "Stop"}]}}])",
         "W.ButtonStateSwitcher.properties[1].state"},
        {"an unknown member of a state record",
         R"([{"type": "ButtonStateSwitcher", "fields": {"properties": [{"state": "Stop", "colour": "#FFFFFF"}]}}])",
         "W.ButtonStateSwitcher.properties[0].colour"},
        {"a state entry that is no record",
         R"([{"type": "ButtonStateSwitcher", "fields": {"properties": ["Stop"]}}])",
         "W.ButtonStateSwitcher.properties[0]"},
        {"a shown object that is not there",
         R"([{"type": "ButtonStateSwitcher", "fields": {"properties": [{"showObjects": [{"object": "Gone"}]}]}}])",
         "W.ButtonStateSwitcher.properties[0].showObjects"},
        {"a sprite of a list that is not there",
         R"([{"type": "SwitchSprites", "fields": {"sprite": [{"sprite": "On"}, {"sprite": "Gone"}]}}])",
         "W.SwitchSprites.sprite"},
        {"a row without cells", R"([{"type": "GridAdjuster", "fields": {"countInRow": 0}}])",
         "W.GridAdjuster.countInRow"},
        {"an arrow padding upside down",
         R"([{"type": "UIArrowHelper", "fields": {"arrowPadding": [10, -10]}}])",
         "W.UIArrowHelper.arrowPadding"},
        {"an unknown wear slot", R"([{"type": "Tab", "fields": {"itemContainer": "Feet"}}])",
         "W.Tab.itemContainer"},
        {"an unknown countdown field",
         R"([{"type": "DaysHoursMinutesUITimer", "fields": {"letters": false}}])",
         "W.DaysHoursMinutesUITimer.letters"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case overwrites the same file, so only the current mistake is present when the
        // check runs.
        dir.Write("UI/W.template.json",
                  std::string(R"({"name": "W", "rect": {}, "components": )") + c.components + "}");
        // Other issues in the file do not fail a case; one with the expected path is enough.
        bool found = false;
        const auto issues = IssuesOf("UI/W.template.json");
        for (const auto& i : issues)
            found |= i.path == c.path;
        // A case can fail with no issues at all, so the message tests for that before it calls
        // front().
        EXPECT_TRUE(found) << (issues.empty() ? "no issue" : issues.front().Describe());
    }
}

}  // namespace
