/*
 * Checks how the level's and the arena's managers place, register, queue and close windows and HUD
 * elements. Both work on one registry and one set of layers, but each has its own queue and its
 * own sub-container. A window asked for goes into the layer that its record or the caller names
 * and then into the registry; when it leaves, the removal can let a waiting window out. Closing
 * takes effect in the registry at once, while the objects last until the frame ends, so many tests
 * need no frame between steps.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/ui/Canvas.h"
#include "infrastructure/WindowsTestSupport.h"
#include "infrastructure/bootstrap/GameBootstrap.h"
#include "infrastructure/bootstrap/RoutineRunner.h"
#include "infrastructure/enums/TransitionSide.h"
#include "infrastructure/save/SaveLoadService.h"
#include "infrastructure/states/LoadLevelState.h"
#include "infrastructure/windows/HUD.h"
#include "infrastructure/windows/HardInfoPanel.h"
#include "support/LogCapture.h"

using game::HUDElementId;
using game::UIContainerDiffId;
using game::UIContainerId;
using game::WindowId;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Leaves the UI unbuilt, so a test calls BuildUi itself. That lets one test look at the state
// before it, and another have the level start do the building.
class WindowManagerTest : public windowstest::WindowsFixture {};

// Looks a member up by its name and compares its number. The ASSERT leaves just this helper, not
// the calling test, and keeps the empty result from being dereferenced.
template <typename E>
void ExpectMember(std::string_view name, int number) {
    const auto parsed = engine::EnumParse<E>(name);
    ASSERT_TRUE(parsed.has_value()) << name;
    EXPECT_EQ(static_cast<int>(*parsed), number) << name;
}

// Pins numbers that stored data may hold. With implicit numbering, a member slipped in before
// HardInfoPanel would move it from 44 to 45, and this test would fail.
TEST(WindowEnums, NumbersOfTheStoredMembersAndTheEnds) {
    ExpectMember<WindowId>("HUD", 5);
    ExpectMember<WindowId>("OpenPopup", 19);
    ExpectMember<WindowId>("HardInfoPanel", 44);
    ExpectMember<WindowId>("BuilderIconWidget", 75);
    // The count goes with the line above: 76 members and a highest checked number of 75 fit a
    // numbering from 0 without gaps.
    EXPECT_EQ(engine::EnumValues<WindowId>().size(), 76u);
    ExpectMember<HUDElementId>("CloseButton", 8);
    ExpectMember<HUDElementId>("LeaderboardButton", 16);
    ExpectMember<UIContainerId>("None", 3);
    ExpectMember<UIContainerId>("HUD", 5);
    ExpectMember<UIContainerDiffId>("General", 2);
    ExpectMember<game::TransitionSide>("DownToCenter", 3);
}

// Child order under the root decides what is drawn on top, so later layers cover earlier ones.
TEST_F(WindowManagerTest, TheLayersStandUnderTheRootInDrawingOrderEachWithItsWorlds) {
    EXPECT_FALSE(Ui().IsInitializated());
    BuildUi();
    EXPECT_TRUE(Ui().IsInitializated());
    ASSERT_NE(Ui().UIRoot(), nullptr);
    const engine::GameObject& root = Ui().UIRoot()->GetGameObject();
    ASSERT_NE(root.GetComponent<engine::Canvas>(), nullptr);

    // The order is that of the children, not of the enumeration: HUD has the number 5 but stands
    // at index 2, between Normal and High.
    const std::vector<std::pair<const char*, UIContainerId>> layers = {{"Low", UIContainerId::Low},
                                                                       {"Normal", UIContainerId::Normal},
                                                                       {"HUD", UIContainerId::HUD},
                                                                       {"High", UIContainerId::High},
                                                                       {"VeryHigh", UIContainerId::VeryHigh}};
    ASSERT_EQ(root.ChildCount(), layers.size());
    for (size_t i = 0; i < layers.size(); ++i) {
        const engine::GameObject& layer = root.Child(i);
        EXPECT_EQ(layer.Name(), layers[i].first);
        ASSERT_EQ(layer.ChildCount(), 3u) << layers[i].first;
        // Counts along with the names and doubles as the UIContainerDiffId: Main is 0, Meta 1 and
        // General 2. Reordering the sub-containers without the enumeration would break the lookup
        // below.
        int sub = 0;
        for (const char* world : {"Main", "Meta", "General"}) {
            const engine::GameObject& child = layer.Child(static_cast<size_t>(sub));
            EXPECT_EQ(child.Name(), world);
            const auto* rect = dynamic_cast<const engine::RectTransform*>(&child.GetTransform());
            ASSERT_NE(rect, nullptr);
            // Anchors from corner to corner with no size of their own make the rectangle follow
            // its parent.
            EXPECT_EQ(rect->AnchorMin(), (engine::Vector2{0, 0}));
            EXPECT_EQ(rect->AnchorMax(), (engine::Vector2{1, 1}));
            EXPECT_EQ(rect->SizeDelta(), (engine::Vector2{0, 0}));
            // Stretched all the way down: the sub-container covers the screen.
            EXPECT_EQ(rect->Size(), (engine::Vector2{1080, 1920})) << layers[i].first << "/" << world;
            EXPECT_EQ(Container(layers[i].second, static_cast<UIContainerDiffId>(sub)), rect);
            ++sub;
        }
    }
    // None is a valid id without a container. A window for which both the record and the caller
    // say None ends up at the scene root.
    EXPECT_EQ(Container(UIContainerId::None), nullptr);
}

// The level manager switches the Main sub-containers and the arena manager the Meta ones, so
// neither can hide the other's windows. General belongs to neither and stays on.
TEST_F(WindowManagerTest, EachManagerShowsOrHidesItsOwnWorldAndCamera) {
    BuildUi();
    engine::GameObject& levelCamera = engine.CreateObject("Main Camera");
    auto& camera = levelCamera.AddComponent<engine::Camera>();
    // The camera's whole object is switched off with the root, not just the component.
    Ui().EnableRoot(false, &camera);
    EXPECT_FALSE(levelCamera.ActiveSelf());
    for (UIContainerId layer : game::ContainersService::_containerTypes) {
        EXPECT_FALSE(Object(Container(layer, UIContainerDiffId::Main))->ActiveSelf());
        EXPECT_TRUE(Object(Container(layer, UIContainerDiffId::Meta))->ActiveSelf());
    }
    // The arena has no camera to pass here, so null must be accepted.
    MetaUi().EnableRoot(false, nullptr);
    Ui().EnableRoot(true, &camera);
    EXPECT_TRUE(levelCamera.ActiveSelf());
    for (UIContainerId layer : game::ContainersService::_containerTypes) {
        EXPECT_TRUE(Object(Container(layer, UIContainerDiffId::Main))->ActiveSelf());
        EXPECT_FALSE(Object(Container(layer, UIContainerDiffId::Meta))->ActiveSelf());
        EXPECT_TRUE(Object(Container(layer, UIContainerDiffId::General))->ActiveSelf());
    }
}

TEST_F(WindowManagerTest, AWindowGoesIntoTheLayerItsRecordNamesOrTheCallerChoosesWhenTheRecordSaysNone) {
    BuildUi();
    // PausePopup appears twice because its record names no layer, which makes it the one to show
    // the caller's choice with and without a layer.
    struct Case {
        const char* name;
        WindowId id;
        UIContainerId asked;
        engine::RectTransform* parent;  // none: the scene root
    };
    const Case cases[] = {
        {"the record's layer wins", WindowId::WinPopup, UIContainerId::High,
         Container(UIContainerId::Normal)},
        {"the caller's layer when the record says None", WindowId::PausePopup, UIContainerId::High,
         Container(UIContainerId::High)},
        {"no parent when both say None", WindowId::PausePopup, UIContainerId::None, nullptr},
        {"the record's sub-container", WindowId::MetaInventoryPanel, UIContainerId::None,
         Container(UIContainerId::Normal, UIContainerDiffId::Meta)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game::WindowBase* w = Ui().CreateWindow(c.id, c.asked);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(ParentOf(w), Object(c.parent));
        EXPECT_EQ(Windows().Get(c.id), w);
        // A registered id is not made again.
        EXPECT_EQ(Ui().CreateWindow(c.id, c.asked), nullptr);
        // Frees the id for the next case, which would otherwise get null for a window already
        // registered.
        Ui().DestroyWindow(c.id);
        EXPECT_FALSE(Windows().Has(c.id));
    }

    // The level manager's placed overload ignores the record.
    game::WindowBase* placed =
        Ui().CreateWindow(WindowId::WinPopup, UIContainerDiffId::General, UIContainerId::VeryHigh);
    EXPECT_EQ(ParentOf(placed), Object(Container(UIContainerId::VeryHigh, UIContainerDiffId::General)));

    // Made, opened and registered, but not of the asked class.
    Ui().DestroyWindow(WindowId::WinPopup);
    EXPECT_EQ(Ui().CreateWindow<game::HardInfoPanel>(WindowId::WinPopup, UIContainerId::None), nullptr);
    EXPECT_TRUE(Windows().Has(WindowId::WinPopup));
    // GetWindow also answers null for a wrong class, so Has is the way to learn whether an id is
    // taken.
    EXPECT_NE(Ui().GetWindow<windowstest::ProbeWindow>(WindowId::WinPopup), nullptr);
    EXPECT_EQ(Ui().GetWindow<game::HardInfoPanel>(WindowId::WinPopup), nullptr);

    testsupport::LogCapture log;
    // An id without a record is reported in the log and by a null result, so callers have to check
    // the pointer.
    EXPECT_EQ(Ui().CreateWindow(WindowId::OpenPopup, UIContainerId::Normal), nullptr);
    EXPECT_TRUE(log.Contains("no record for WindowId OpenPopup"));
}

// With a parent given, the level manager does not ask whether the id is open. The registry keeps
// the first instance, so the second lives outside it.
TEST_F(WindowManagerTest, TheParentOverloadMakesAnotherInstanceWhoseCloseLeavesTheRegisteredOneInPlace) {
    BuildUi();
    engine::Transform& parent = *Container(UIContainerId::Low);
    game::WindowBase* first = Ui().CreateWindow(WindowId::WinPopup, parent);
    game::WindowBase* second = Ui().CreateWindow(WindowId::WinPopup, parent);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(Windows().Get(WindowId::WinPopup), first);
    // The arena's parent overload does check.
    EXPECT_EQ(MetaUi().CreateWindow(WindowId::WinPopup, parent), nullptr);

    int removed = 0;
    auto sub = Windows().WindowRemoved().Subscribe([&](WindowId) { ++removed; });
    // Removal goes by the instance and not just by the id. Otherwise closing the second window
    // would unregister the first and announce a removal that did not happen.
    second->Close();
    EXPECT_EQ(removed, 0);
    EXPECT_EQ(Windows().Get(WindowId::WinPopup), first);
    first->Close();
    EXPECT_EQ(removed, 1);
    EXPECT_FALSE(Windows().Has(WindowId::WinPopup));
    // The unregistered window still goes through its own opening and closing, hence two lines of
    // each kind.
    EXPECT_THAT(Lines(),
                ElementsAre("WinPopup opened", "WinPopup opened", "WinPopup closed", "WinPopup closed"));
}

// TryCreateWindow answers null both when a window has been queued and when the request is dropped,
// so the queue itself has to be read to tell them apart.
TEST_F(WindowManagerTest, TheLevelQueueWaitsWhileAnyWindowIsOpenAndLetsOneOutPerRemoval) {
    BuildUi();
    game::WindowBase* win = Ui().CreateWindow(WindowId::WinPopup, UIContainerId::None);
    EXPECT_EQ(Ui().TryCreateWindow(WindowId::LosePopup, UIContainerId::None), nullptr);
    // Already waiting, so it is not queued a second time. The same goes below for WinPopup, which
    // is open. Four requests leave two entries.
    EXPECT_EQ(Ui().TryCreateWindow(WindowId::LosePopup, UIContainerId::None), nullptr);
    EXPECT_EQ(Ui().TryCreateWindow(WindowId::PausePopup, UIContainerId::High), nullptr);
    EXPECT_EQ(Ui().TryCreateWindow(WindowId::WinPopup, UIContainerId::None), nullptr);
    EXPECT_THAT(Ui().Queue(), ElementsAre(WindowId::LosePopup, WindowId::PausePopup));
    // A window that may not wait opens at once.
    game::WindowBase* settings = Ui().TryCreateWindow(WindowId::SettingsPopup, UIContainerId::None);
    ASSERT_NE(settings, nullptr);

    // SettingsPopup is still open, so this removal lets nothing out, even though the window that
    // was open first has gone.
    win->Close();
    EXPECT_THAT(Registered(), ElementsAre("SettingsPopup"));
    // Now nothing is open and the head of the queue comes out. LosePopup is then itself an open
    // window, which keeps PausePopup waiting.
    settings->Close();
    EXPECT_THAT(Registered(), ElementsAre("LosePopup"));
    EXPECT_EQ(ParentOf(Windows().Get(WindowId::LosePopup)), Object(Container(UIContainerId::Normal)));
    EXPECT_THAT(Ui().Queue(), ElementsAre(WindowId::PausePopup));

    Windows().Get(WindowId::LosePopup)->Close();
    // The layer asked for when it was queued is not kept: its record says None, so no parent.
    ASSERT_TRUE(Windows().Has(WindowId::PausePopup));
    EXPECT_EQ(ParentOf(Windows().Get(WindowId::PausePopup)), nullptr);
    EXPECT_THAT(Ui().Queue(), IsEmpty());
    // With nothing open a waiting kind opens at once.
    Windows().Get(WindowId::PausePopup)->Close();
    EXPECT_NE(Ui().TryCreateWindow(WindowId::LosePopup, UIContainerId::None), nullptr);
}

// The arena keeps its own queue and passes over level windows when it decides whether to wait.
// MetaSkillsPanel holds MetaChestsPanel back, while WinPopup did not.
TEST_F(WindowManagerTest, TheArenaQueueWaitsOnlyForArenaAndSharedWindows) {
    BuildUi();
    Ui().CreateWindow(WindowId::WinPopup, UIContainerId::None);
    // A level window does not hold an arena window back.
    game::WindowBase* chests = MetaUi().TryCreateWindow(WindowId::MetaChestsPanel, UIContainerId::None);
    ASSERT_NE(chests, nullptr);
    chests->Close();

    game::WindowBase* skills = MetaUi().CreateWindow(WindowId::MetaSkillsPanel, UIContainerId::None);
    EXPECT_EQ(MetaUi().TryCreateWindow(WindowId::MetaChestsPanel, UIContainerId::None), nullptr);
    EXPECT_THAT(MetaUi().Queue(), ElementsAre(WindowId::MetaChestsPanel));
    EXPECT_THAT(Ui().Queue(), IsEmpty());
    // This removal reaches the arena's queue too, but the skills panel is still open, so the
    // chests panel must stay in it.
    Windows().Get(WindowId::WinPopup)->Close();
    EXPECT_FALSE(Windows().Has(WindowId::MetaChestsPanel));
    skills->Close();
    ASSERT_TRUE(Windows().Has(WindowId::MetaChestsPanel));
    EXPECT_EQ(ParentOf(Windows().Get(WindowId::MetaChestsPanel)),
              Object(Container(UIContainerId::Normal, UIContainerDiffId::Meta)));
}

// The button is a single HUD element shared by the popups that ask for one. It moves as they come
// and go, and disappears with the last of them.
TEST_F(WindowManagerTest, OneCloseButtonServesTheOpenPopupsAndStandsJustAfterTheLastOne) {
    BuildUi();
    engine::GameObject& high = *Object(Container(UIContainerId::High));
    game::WindowBase* settings = Ui().CreateWindow(WindowId::SettingsPopup, UIContainerId::None);
    engine::RectTransform* button = Ui().GetHUDElement(HUDElementId::CloseButton);
    ASSERT_NE(button, nullptr);
    // A window without the close button opened after it goes between, and the button follows.
    Ui().CreateWindow(WindowId::HardInfoPanel, UIContainerId::None);
    game::WindowBase* menu = Ui().CreateWindow(WindowId::MenuPopup, UIContainerId::None);
    EXPECT_EQ(Ui().GetHUDElement(HUDElementId::CloseButton), button);
    // Names of the layer's children in drawing order. No frame runs in this test, so closed
    // windows are still children and have to be skipped by their pending mark.
    auto names = [&] {
        std::vector<std::string> out;
        for (size_t i = 0; i < high.ChildCount(); ++i)
            if (!high.Child(i).DestroyPending())
                out.push_back(high.Child(i).Name());
        return out;
    };
    // In order: the settings popup, the info panel, the menu popup, and the button right after the
    // menu.
    EXPECT_THAT(names(), ElementsAre("Window", "Panel", "Window", "Element"));
    EXPECT_EQ(button->GetGameObject().SiblingIndex(), menu->GetGameObject().SiblingIndex() + 1);

    // The arena's popups share it.
    MetaUi().CreateWindow(WindowId::MetaEnemyPanel, UIContainerId::None);
    EXPECT_EQ(MetaUi().GetHUDElement(HUDElementId::CloseButton), button);
    Windows().Get(WindowId::MetaEnemyPanel)->Close();

    // The button steps back behind the settings popup, to index 1, and so ends up below the info
    // panel, which does not use it.
    menu->Close();
    EXPECT_THAT(names(), ElementsAre("Window", "Element", "Panel"));
    // The info panel is still open but does not count as a user, so the button goes.
    settings->Close();
    EXPECT_EQ(Ui().GetHUDElement(HUDElementId::CloseButton), nullptr);
    EXPECT_THAT(names(), ElementsAre("Panel"));
}

TEST_F(WindowManagerTest, ClosingEverythingLeavesTheHudWindowAndClosingTheLastSkipsIt) {
    BuildUi();
    Ui().CreateWindow(WindowId::WinPopup, UIContainerId::None);
    Ui().CreateWindow(WindowId::HUD, UIContainerId::None);
    Ui().CreateWindow(WindowId::SettingsPopup, UIContainerId::None);
    // Takes SettingsPopup, the newest. The next call passes over HUD to reach WinPopup, and the
    // third finds nothing but HUD and does nothing.
    Windows().CloseLastWindow();
    EXPECT_THAT(Registered(), ElementsAre("WinPopup", "HUD"));
    Windows().CloseLastWindow();
    EXPECT_THAT(Registered(), ElementsAre("HUD"));
    Windows().CloseLastWindow();
    EXPECT_THAT(Registered(), ElementsAre("HUD"));

    Ui().CreateWindow(WindowId::WinPopup, UIContainerId::None);
    Ui().CreateWindow(WindowId::MenuPopup, UIContainerId::None);
    Lines().clear();
    // Closes in the order of opening, as the journal shows, and leaves the HUD window registered.
    Windows().CloseAll();
    EXPECT_THAT(Registered(), ElementsAre("HUD"));
    EXPECT_THAT(Lines(), ElementsAre("WinPopup closed", "MenuPopup closed"));
}

// Closing the last of the two windows lets LosePopup out of the queue while CloseAll is still at
// work. A loop that read the registry anew until it was empty would close the newcomer as well.
TEST_F(WindowManagerTest, ClosingAllReachesTheWindowsOpenWhenItBeganOnly) {
    BuildUi();
    Ui().CreateWindow(WindowId::WinPopup, UIContainerId::None);
    Ui().CreateWindow(WindowId::SettingsPopup, UIContainerId::None);
    EXPECT_EQ(Ui().TryCreateWindow(WindowId::LosePopup, UIContainerId::None), nullptr);
    Windows().CloseAll();
    // The waiting window came out when the last one closed and stays open.
    EXPECT_THAT(Registered(), ElementsAre("LosePopup"));
}

// Such a widget can be open many times, so its id never blocks another one. The price is that the
// registry cannot find it and that its coming and going raise no events.
TEST_F(WindowManagerTest, WindowsKeptOutOfTheRegistryLiveSideBySideAndLeaveSilently) {
    BuildUi();
    int created = 0, removed = 0;
    auto c = Windows().WindowCreated().Subscribe([&](WindowId) { ++created; });
    auto r = Windows().WindowRemoved().Subscribe([&](WindowId) { ++removed; });
    game::WindowBase* a = Ui().CreateWindow(WindowId::OrderMoneyWidget, UIContainerId::None);
    game::WindowBase* b = Ui().CreateWindow(WindowId::OrderMoneyWidget, UIContainerId::None);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_FALSE(Windows().Has(WindowId::OrderMoneyWidget));
    a->Close();
    // One widget is still open, yet the id is unknown to the registry: no event is raised, and
    // that widget gets no "closed" line.
    Windows().RemoveWindow(WindowId::OrderMoneyWidget);
    EXPECT_EQ(created, 0);
    EXPECT_EQ(removed, 0);
    EXPECT_THAT(Lines(),
                ElementsAre("OrderMoneyWidget opened", "OrderMoneyWidget opened", "OrderMoneyWidget closed"));

    // A registered window does raise the event, which shows that the zero above was not a dead
    // subscription.
    Ui().CreateWindow(WindowId::WinPopup, UIContainerId::None);
    EXPECT_EQ(created, 1);
}

// Asking again returns the element already there, whichever manager asks, and does not move it to
// the new parent. To place it elsewhere it has to be destroyed first.
TEST_F(WindowManagerTest, TheFirstHudElementOfAnIdStaysWhereverItIsAskedForAgain) {
    BuildUi();
    engine::RectTransform* top = Ui().CreateHUDElement(HUDElementId::Top, UIContainerId::HUD);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(&top->GetGameObject().Parent()->GetTransform(), Container(UIContainerId::HUD));
    EXPECT_EQ(
        Ui().CreateHUDElement(HUDElementId::Top, Container(UIContainerId::High), UIContainerDiffId::Main),
        top);
    EXPECT_EQ(MetaUi().CreateHUDElement(HUDElementId::Top, UIContainerId::Low), top);
    EXPECT_EQ(&top->GetGameObject().Parent()->GetTransform(), Container(UIContainerId::HUD));
    // The registry itself refuses a taken id and says so with false, keeping the first element.
    EXPECT_FALSE(Windows().AddHUD(HUDElementId::Top, *Container(UIContainerId::Low)));
    EXPECT_EQ(Windows().GetHUDElement(HUDElementId::Top), top);

    // Without a parent: the HUD layer's sub-container of the id given.
    engine::RectTransform* bottom = Ui().CreateHUDElement(HUDElementId::Bottom, UIContainerDiffId::General);
    EXPECT_EQ(&bottom->GetGameObject().Parent()->GetTransform(),
              Container(UIContainerId::HUD, UIContainerDiffId::General));

    Ui().DestroyHUDElement(HUDElementId::Top);
    // Destroying an id that is no longer there does nothing.
    Ui().DestroyHUDElement(HUDElementId::Top);
    EXPECT_EQ(Ui().GetHUDElement(HUDElementId::Top), nullptr);
    Frames(1);
    EXPECT_NE(Ui().CreateHUDElement(HUDElementId::Top, UIContainerId::HUD), nullptr);
}

// Runs through the tutorial switch, the finished steps and the sub-task flag. Top and Bottom are
// there in each case, Tasks depends on the flag alone, and the step elements appear when their
// step is done or the tutorial is off.
TEST_F(WindowManagerTest, TheLevelHudCarriesTheElementsOfTheGuideStepsDone) {
    struct Case {
        const char* name;
        bool tutorial;
        std::vector<game::TutorialType> done;
        bool subtasks;
        std::vector<std::string> elements;
    };
    const Case cases[] = {
        {"tutorial off: every step counts",
         false,
         {},
         false,
         {"Top", "Bottom", "EventButton", "ActiveSkillTimer"}},
        {"tutorial on: the steps done",
         true,
         {game::TutorialType::Start, game::TutorialType::ShowActiveSkillTimer},
         false,
         {"Top", "Bottom", "ActiveSkillTimer"}},
        {"with sub-tasks", true, {}, true, {"Top", "Bottom", "Tasks"}},
    };
    BuildUi();
    engine::GameObject& hud = *Object(Container(UIContainerId::HUD));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The storage is shared by the cases, so it is reset before the steps of this case are
        // written.
        game::SaveLoadService::ResetStorage();
        game::GameBootstrap::EnableTutorial = c.tutorial;
        game::SaveLoadService::Storage().GeneralData->CompleteGuideSteps = c.done;
        Ui().CreateHud(c.subtasks);
        std::vector<std::string> made;
        for (const auto& [id, element] : Windows().HUDMap()) {
            made.emplace_back(engine::EnumName(id));
            EXPECT_EQ(element->GetGameObject().Parent(), &hud);
        }
        // Compares whole vectors, so the order in which the map lists the elements counts as well.
        EXPECT_EQ(made, c.elements);
        // Empties the HUD for the next case. An element left over would be found again in the map
        // and counted there.
        for (const auto& element : c.elements)
            Ui().DestroyHUDElement(*engine::EnumParse<HUDElementId>(element));
    }
    // The switch is static and outlives the test, so it is put back for the tests that follow.
    game::GameBootstrap::EnableTutorial = false;
    game::SaveLoadService::ResetStorage();
}

// BuildUi is left out on purpose of the check: Enter alone has to build the root, the layers and
// the HUD. No frame is run in between, so they must be in place when it returns.
TEST_F(WindowManagerTest, TheLevelStartBuildsTheRootTheLayersAndTheHud) {
    game::RoutineRunner runner(engine);
    game::LoadLevelState state(data, runner, &Ui());
    state.Enter();
    EXPECT_TRUE(Ui().IsInitializated());
    EXPECT_NE(Ui().GetHUDElement(HUDElementId::Top), nullptr);
    EXPECT_NE(Ui().GetHUDElement(HUDElementId::Bottom), nullptr);
    // The level start makes the HUD without sub-tasks, so this element stays absent.
    EXPECT_EQ(Ui().GetHUDElement(HUDElementId::Tasks), nullptr);
}

}  // namespace
