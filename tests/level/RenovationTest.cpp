/*
 * Exercises the renovation of a level from its rules to its windows: which requirements and how
 * much gold allow it, what the panel, popup and HUD button show, and how a press moves the game
 * state and the save. The fixture wires real services, states and UI over the game's own
 * resources, but supplies its own renovation record, which tests edit through a shared pointer.
 * Record and scene data are set before a window is opened; gold may also change while it is open.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/di/Container.h"
#include "engine/resources/ResourceStore.h"
#include "engine/resources/TemplateInstantiator.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "infrastructure/SaveTestSupport.h"
#include "infrastructure/bootstrap/RoutineRunner.h"
#include "infrastructure/content/GameContent.h"
#include "infrastructure/scenes/DataRenovate.h"
#include "infrastructure/scenes/DataScene.h"
#include "infrastructure/scenes/ISceneLoadGate.h"
#include "infrastructure/scenes/SceneLoader.h"
#include "infrastructure/scenes/SceneLoaderSettings.h"
#include "infrastructure/shared/GameExtensions.h"
#include "infrastructure/states/GameLoopState.h"
#include "infrastructure/states/GameOpenState.h"
#include "infrastructure/states/GamePauseState.h"
#include "infrastructure/states/GameStateMachine.h"
#include "infrastructure/states/GameWinState.h"
#include "infrastructure/states/LoadLevelState.h"
#include "infrastructure/staticdata/StaticDataService.h"
#include "infrastructure/ticks/TicksService.h"
#include "infrastructure/widgets/ButtonWithText.h"
#include "infrastructure/windows/UIManager.h"
#include "infrastructure/windows/WindowsService.h"
#include "progression/renovation/LevelTaskWidget.h"
#include "progression/renovation/MainTask.h"
#include "level/renovation/OpenPopup.h"
#include "level/renovation/RenovateButton.h"
#include "level/renovation/RenovatePanel.h"
#include "level/renovation/RenovateRecords.h"
#include "level/renovation/RenovationService.h"
#include "progression/chests/DataChest.h"
#include "level/wallet/WalletService.h"
#include "support/LevelWindowBindings.h"
#include "support/LogCapture.h"

using game::ButtonStateType;
using game::ChestType;
using game::UIContainerId;
using game::WindowId;

namespace {

// A requirement the test meets or not, counting how often it is asked.
struct FlagTask : game::MainTask {
    explicit FlagTask(bool isMet) : met(isMet) {}
    bool Condition() const override {
        ++asked;
        return met;
    }
    bool met;
    // Mutable because Condition is const, yet has to count its calls.
    mutable int asked = 0;
};

// Every gate open: a win's scene load goes ahead at once.
struct OpenGate : game::ISceneLoadGate {
    // The first three gates are open when true; ConsentFormShown is the opposite, as a form on
    // screen would hold the load back.
    bool KitInitialized() const override { return true; }
    bool MediationReady() const override { return true; }
    bool ConsentFinished() const override { return true; }
    bool ConsentFormShown() const override { return false; }
};

// A level over the game's own resources with a renovation record made here.
class RenovationTest : public savetest::SaveFixture {
protected:
    RenovationTest() {
        save.Load();
        game::RegisterGameContent(registry);
        // The scene data shares this record with the fixture, so a price or task that a test sets
        // later is seen by the service without binding anything again.
        data.DataRenovate = renovate;
        testsupport::BindLevelWindows(level, engine, store, instantiator, data);
        level.Bind<game::WalletService>();
        level.Bind<game::RenovationService>().Construct<game::DataScene, game::WalletService>();
        // The machine is bound as an existing instance, so the state that a window enters can be
        // compared with the fixture's own state members.
        level.Bind<game::GameStateMachine>().FromInstance(machine);
        level.Start();
        Ui().CreateUIRoot();
        Ui().CreateContainers();
    }

    game::UIManager& Ui() { return level.Resolve<game::UIManager>(); }
    game::WalletService& Wallet() { return level.Resolve<game::WalletService>(); }
    game::RenovationService& Service() { return level.Resolve<game::RenovationService>(); }

    static std::shared_ptr<const game::DataChest> Chest(ChestType type) {
        auto chest = std::make_shared<game::DataChest>();
        chest->ChestType = type;
        return chest;
    }

    // The returned task is the same object the record holds, so a test can flip met or read asked
    // after adding it.
    std::shared_ptr<FlagTask> AddTask(bool met) {
        auto task = std::make_shared<FlagTask>(met);
        renovate->Tasks.push_back(task);
        return task;
    }

    // Opens the panel and steps two frames before a test reads it. Gold, price, tasks and rewards
    // for the opening state have to be set before this call.
    game::RenovatePanel& OpenPanel() {
        game::RenovatePanel* panel =
            Ui().CreateWindow<game::RenovatePanel>(WindowId::RenovatePanel, UIContainerId::None);
        // An ASSERT macro returns without a value, which a function returning a reference cannot
        // do, so this is an EXPECT.
        EXPECT_NE(panel, nullptr);
        Frames(2);
        return *panel;
    }

    static std::string ButtonText(const game::RenovatePanel& p) {
        const game::ButtonWithText* b = p.RenovateButton();
        return b && b->TextMesh() ? b->TextMesh()->GetText() : "<no text>";
    }
    // Labels are shown and hidden through the object that holds them, so tests check the text's
    // parent and not the text itself.
    static const engine::GameObject& Parent(engine::Handle<engine::Text>& text) {
        return text.Get()->GetTransform().Parent()->GetGameObject();
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.Step(1.0 / 60);
    }

    // Members are built in this order, and later ones take references to earlier ones: the store
    // needs the registry, the container the engine, the loader the scenes and gate, and the
    // machine all five states. Moving a member above something it uses would hand over a reference
    // to an object not yet built.
    game::SaveLoadService save = MakeService();
    engine::ContentRegistry registry;
    engine::Engine engine;
    engine::ResourceStore store{engine::ResourceStore::DefaultRoot(), registry};
    engine::TemplateInstantiator instantiator{engine, store};
    engine::Container container{engine};
    std::shared_ptr<game::DataRenovate> renovate = std::make_shared<game::DataRenovate>();
    game::DataScene data;
    engine::SceneManager scenes{engine, container};
    OpenGate gate;
    game::SceneLoaderSettings loaderSettings;
    game::SceneLoader loader{engine, scenes, gate, loaderSettings};
    game::RoutineRunner routines{engine};
    game::LoadLevelState loadState{data, routines};
    game::GameLoopState loopState{engine};
    game::GameWinState winState{save, data, loader};
    game::GamePauseState pauseState{engine};
    game::GameOpenState openState{engine, data};
    game::GameStateMachine machine{loadState, loopState, winState, pauseState, openState};
    engine::Context& level = container.CreateContext("Level");
};

// The counters are read before the second IsAllComplete call, which would raise them. One
// evaluation asks the first two tasks, stops at the unmet one and leaves the last at zero.
TEST_F(RenovationTest, AllRequirementsAreAskedInOrderUpToTheFirstUnmet) {
    EXPECT_TRUE(Service().IsAllComplete());  // none at all
    auto first = AddTask(true);
    auto unmet = AddTask(false);
    auto last = AddTask(true);
    EXPECT_FALSE(Service().IsAllComplete());
    EXPECT_EQ(first->asked, 1);
    EXPECT_EQ(unmet->asked, 1);
    EXPECT_EQ(last->asked, 0);
    unmet->met = true;
    EXPECT_TRUE(Service().IsAllComplete());
}

TEST_F(RenovationTest, CanRenovationNeedsTheGoldAtThePriceAndEveryRequirement) {
    renovate->Price = 500;
    auto task = AddTask(true);
    struct Case {
        double gold;
        bool met;
        bool can;
    };
    // The price is inclusive: with 500 to pay, 499 is refused and 500 accepted. The last case
    // shows that plenty of gold does not make up for an unmet task.
    for (const Case& c : {Case{499, true, false}, Case{500, true, true}, Case{10000, false, false}}) {
        Wallet().SetCurrentMoney(c.gold);
        task->met = c.met;
        EXPECT_EQ(Service().CanRenovation(), c.can) << c.gold << " " << c.met;
    }
    // A level without a renovation record answers false and must not fail on the null pointer.
    data.DataRenovate = nullptr;
    EXPECT_FALSE(Service().CanRenovation());
}

// Reads the game's own files and not the fixture's record, so a change to the shipped levels or to
// their order shows up here.
TEST_F(RenovationTest, TheShippedFirstLevelLeadsToTheSecondForItsPriceAlone) {
    auto record = game::RenovateRecords::Load(store, "StaticData/Renovates/Locations/Story_Location_1");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->NextLevelType, game::LevelType::Location_2);
    EXPECT_NE(record->BeforeSprite, nullptr);
    EXPECT_TRUE(record->Tasks.empty());
    // The engine is passed for this level because its task needs a world to look in; the loader
    // stores it in the task's World.
    auto second = game::RenovateRecords::Load(store, "StaticData/Renovates/Locations/Story_Location_2", &engine);
    ASSERT_NE(second, nullptr);
    ASSERT_EQ(second->Tasks.size(), 1u);
    EXPECT_EQ(second->Tasks[0]->World, &engine);
    // The static data makes the core level list in the folder's order.
    EXPECT_EQ(game::GameExtensions::CoreLevels(),
              (std::vector<std::string>{"Story_Location_1", "Story_Location_2", "Battle_Location_1",
                                        "Battle_Location_2", "Battle_Location_3"}));
    // Level numbers start at 1: Story_Location_2 stands second in the list and gets 2.
    EXPECT_EQ(game::GameExtensions::GetLevelIndex(game::LocationType::Story, game::LevelType::Location_2), 2);
}

// The price keeps its default here, which the panel shows as "Free", and an empty wallet is
// enough.
TEST_F(RenovationTest, AFreeLevelWithEveryRequirementMetCanBeRenovatedAtOnce) {
    AddTask(true);
    Wallet().SetCurrentMoney(0);
    game::RenovatePanel& panel = OpenPanel();
    EXPECT_EQ(ButtonText(panel), "Free");
    EXPECT_EQ(panel.CurrentState(), ButtonStateType::Active);
    EXPECT_TRUE(panel.RenovateButton()->Interactable());
}

TEST_F(RenovationTest, ShortOfGoldTheButtonStopsUntilTheGoldReachesThePrice) {
    renovate->Price = 500;
    AddTask(true);
    Wallet().SetCurrentMoney(400);
    game::RenovatePanel& panel = OpenPanel();
    EXPECT_EQ(ButtonText(panel), "<sprite=0>500");
    EXPECT_EQ(panel.CurrentState(), ButtonStateType::Stop);
    EXPECT_FALSE(panel.RenovateButton()->Interactable());
    // The panel stays open and no frame is stepped, so the button has to follow the wallet's
    // change at once.
    Wallet().SetCurrentMoney(500);
    EXPECT_EQ(panel.CurrentState(), ButtonStateType::Active);
    EXPECT_TRUE(panel.RenovateButton()->Interactable());
}

// Inactive differs from Stop: Stop means that only gold is lacking, while Inactive means that a
// requirement is unmet. The reward line stays hidden although a chest is set.
TEST_F(RenovationTest, AnUnmetRequirementKeepsTheButtonInactiveAndTheRewardHiddenWhateverTheGold) {
    data.DataItemsRewards = {Chest(ChestType::Big_Box)};
    renovate->Price = 100;
    AddTask(true);
    AddTask(false);
    Wallet().SetCurrentMoney(1000);
    game::RenovatePanel& panel = OpenPanel();
    EXPECT_EQ(ButtonText(panel), "Upgrade");
    EXPECT_EQ(panel.CurrentState(), ButtonStateType::Inactive);
    EXPECT_FALSE(panel.RewardLine.Get()->ActiveSelf());
    // A second change of gold makes the panel work out its state again, which must not override
    // the unmet task.
    Wallet().SetCurrentMoney(5000);
    EXPECT_EQ(panel.CurrentState(), ButtonStateType::Inactive);
    EXPECT_FALSE(panel.RewardLine.Get()->ActiveSelf());
    // The task lines show each requirement, ticked by its state.
    auto lines = panel.TaskContent.Get()->GetGameObject().GetComponentsInChildren<game::LevelTaskWidget>();
    // One line per task, in the record's order, so index 0 is the met task and index 1 the unmet
    // one. The size is asserted before indexing.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[0]->CheckIcon.Get()->ActiveSelf());
    EXPECT_FALSE(lines[1]->CheckIcon.Get()->ActiveSelf());
}

TEST_F(RenovationTest, TheWindowWinsOnlyWhenTheRenovationIsPossibleWhateverTheButtonAllows) {
    renovate->Price = 500;
    renovate->NextLevelType = game::LevelType::Location_2;
    AddTask(true);
    Wallet().SetCurrentMoney(100);
    game::RenovatePanel& panel = OpenPanel();
    {
        testsupport::LogCapture log;
        // Renovate is called directly, past the disabled button, to show that the panel checks the
        // conditions itself before it enters the win state.
        panel.Renovate();
        EXPECT_NE(machine.ActiveState(), &winState);
        EXPECT_TRUE(log.Contains("the renovation is not possible yet"));
    }
    Wallet().SetCurrentMoney(500);
    panel.Renovate();
    EXPECT_EQ(machine.ActiveState(), &winState);
    // Winning writes the record's next level into the save and clears LevelIsOpen, the flag that
    // the opening popup's press sets.
    EXPECT_EQ(game::SaveLoadService::Storage().GeneralData->CurrentLevel, game::LevelType::Location_2);
    EXPECT_FALSE(game::SaveLoadService::Storage().OtherData.LevelIsOpen);
}

TEST_F(RenovationTest, ThePopupsPressStartsPlayMarksTheLevelOpenedAndCloses) {
    renovate->BeforeSprite = store.FindSprite("Shop_Before");
    // Entering the open state stops game time, which the popup's press has to start again. Without
    // this step the time scale check below would prove nothing.
    machine.Enter<game::GameOpenState>();
    auto* popup = Ui().CreateWindow<game::OpenPopup>(WindowId::OpenPopup, UIContainerId::None);
    ASSERT_NE(popup, nullptr);
    Frames(2);
    EXPECT_EQ(engine.GetTime().TimeScale(), 0.0);
    EXPECT_EQ(popup->Icon.Get()->GetSprite(), renovate->BeforeSprite);
    // The press closes the popup and its object is gone after the next frame. The handle can still
    // be asked whether it lives, while the raw pointer must not be used by then.
    engine::Handle<game::OpenPopup> handle(popup);
    popup->Press();
    Frames(1);
    EXPECT_EQ(machine.ActiveState(), &loopState);
    EXPECT_EQ(engine.GetTime().TimeScale(), 1.0);
    EXPECT_TRUE(game::SaveLoadService::Storage().OtherData.LevelIsOpen);
    EXPECT_FALSE(handle.Alive());
}

TEST_F(RenovationTest, TheRewardLineNamesTheFirstChestAndTheCount) {
    struct Case {
        std::vector<std::shared_ptr<const game::DataChest>> chests;
        bool shown;
        std::string text;
    };
    // One chest gives the singular word and no count; two give the plural, the icon of the first
    // chest only and "x2". With no chest the label's holder is hidden while the reward line itself
    // stays active.
    const std::vector<Case> cases = {
        {{}, false, ""},
        {{Chest(ChestType::Big_Box)}, true, "Reward <sprite=1>"},
        {{Chest(ChestType::Middle_Box), Chest(ChestType::Small_Box)}, true, "Rewards <sprite=3> x2"},
    };
    for (const Case& c : cases) {
        data.DataItemsRewards = c.chests;
        game::RenovatePanel& panel = OpenPanel();
        EXPECT_TRUE(panel.RewardLine.Get()->ActiveSelf());  // every requirement is met
        EXPECT_EQ(Parent(panel.RewardText).ActiveSelf(), c.shown) << c.text;
        if (c.shown) {
            EXPECT_EQ(panel.RewardText.Get()->GetText(), c.text);
        }
        // Closing and stepping a frame clears the panel away, so the next case opens a new one
        // that reads its own chests.
        panel.Close();
        Frames(1);
    }
}

TEST_F(RenovationTest, LevelLabelsShowTheLevelNumbersAndAnEventLevelHidesThem) {
    // The labels are positions in this list, so the current level shows 1 and the record's next
    // level shows 2.
    game::GameExtensions::SetCoreLevels({"Story_Location_1", "Story_Location_2"});
    renovate->NextLevelType = game::LevelType::Location_2;
    {
        game::RenovatePanel& panel = OpenPanel();
        EXPECT_EQ(panel.BeforeLevelText.Get()->GetText(), "1 lvl.");
        EXPECT_EQ(panel.AfterLevelText.Get()->GetText(), "2 lvl.");
        panel.Close();
        Frames(1);
    }
    // The event type is set before a new panel is opened, and both label holders must then be
    // hidden although the levels still have numbers.
    data.EventType = game::GameEventType::Castle;
    game::RenovatePanel& panel = OpenPanel();
    EXPECT_FALSE(Parent(panel.BeforeLevelText).ActiveSelf());
    EXPECT_FALSE(Parent(panel.AfterLevelText).ActiveSelf());
}

TEST_F(RenovationTest, TheHudButtonHidesWhenTheRecordSaysSo) {
    for (const bool hide : {false, true}) {
        renovate->HideButton = hide;
        engine::GameObject* bottom = instantiator.Instantiate("UI/HUD/Bottom", level);
        ASSERT_NE(bottom, nullptr);
        Frames(1);
        // The argument true includes inactive objects; without it the hidden button would not be
        // found and the check of its state could not run.
        auto* button = bottom->GetComponentInChildren<game::RenovateButton>(true);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->GetGameObject().ActiveSelf(), !hide);
        // The bar is destroyed and a frame stepped before the next pass, so each value of
        // HideButton is tested on a newly made button.
        bottom->Destroy();
        Frames(1);
    }
}

}  // namespace
