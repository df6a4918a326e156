/*
 * Checks timed events from opening and entering through their end, along with their tasks, league
 * credit, difficulty gauge and panels. The fixture binds the services into the level context, and
 * most tests then prepare the saved progress, call Start() and run Init on the event service,
 * which acts on what it finds. Main-world and event play use separate saved records, and a static
 * swap chooses which one Storage() returns, so an event scene must be set up before Start() and
 * the swap undone afterwards. League credits arrive through a subscription held for the fixture's
 * whole life.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/data/UniversalTime.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "infrastructure/factories/GameFactory.h"
#include "infrastructure/scenes/DataRenovate.h"
#include "infrastructure/scenes/SceneLoader.h"
#include "infrastructure/shared/GameExtensions.h"
#include "infrastructure/states/LoadLevelState.h"
#include "infrastructure/ticks/ReverseTimer.h"
#include "level/renovation/RenovationService.h"
#include "online/leaderboard/LeaderboardTaskEvents.h"
#include "progression/ProgressionTestSupport.h"
#include "progression/chests/BoxRarePanel.h"
#include "progression/events/EventEnterPanel.h"
#include "progression/events/EventExitPanel.h"
#include "progression/events/EventRewardsWidget.h"
#include "progression/events/EventService.h"
#include "progression/renovation/MainTask.h"
#include "progression/subtasks/SubTask.h"

namespace {

using game::GameEventType;
using namespace std::chrono;

// A requirement the test meets when it wants.
class FlagTask : public game::MainTask {
public:
    // Keeps a reference, not a copy: the test can flip its flag after the task is built, and the
    // flag must outlive the task.
    explicit FlagTask(const bool& met) : met_(met) {}
    bool Condition() const override { return met_; }

private:
    const bool& met_;
};

// The game's two events, Castle (opened by the first level; four tasks on its first level, two
// on its second) and Bay (opened by the second), in a level of the main world unless a test makes
// it an event scene before the start.
class EventsTest : public progressiontest::ProgressionFixture {
protected:
    EventsTest() {
        level.Bind<game::SaveLoadService>().FromInstance(save);
        level.Bind<game::RenovationService>().Construct<game::DataScene, game::WalletService>();
        level.Bind<game::GameFactory>()
            .Construct<game::StaticDataService, game::DataScene, engine::Context,
                       engine::TemplateInstantiator>();
        level.Bind<game::EventService>()
            .Construct<engine::Optional<game::UIManager>, game::SaveLoadService, game::DataScene,
                       game::StaticDataService, engine::Optional<game::RenovationService>, engine::Engine,
                       engine::Optional<game::SceneLoader>, engine::Optional<engine::ResourceStore>>();
        // Other kinds of score are dropped, so eventCredits holds just the CompleteEvent payments
        // in the order they came.
        credits = game::LeaderboardTaskEvents::OnTaskUpgraded().Subscribe(
            [this](game::SubTaskId kind, double score) {
                if (kind == game::SubTaskId::CompleteEvent)
                    eventCredits.push_back(score);
            });
    }
    // The swap is static, so without this an event scene would leave the next test working on the
    // event record.
    ~EventsTest() override { game::SaveLoadService::SwapData(false); }

    // An event scene of the running Castle at that level, on the event record.
    void CastleScene(game::LevelType eventLevel) {
        data.EventType = GameEventType::Castle;
        General().CurrentEvent = GameEventType::Castle;
        General().OpenedEvents = {GameEventType::Castle};
        General().EventLevel = eventLevel;
        game::SaveLoadService::SwapData(true);
    }

    game::EventService& Events() { return level.Resolve<game::EventService>(); }
    // Gives the service's own record, so tests can compare addresses with DataEvent(). The lookup
    // is not checked; the event has to be in the game's data.
    const game::DataEvent& Castle() { return **Events().DataEvents().Find(GameEventType::Castle); }
    const game::DataEvent& Bay() { return **Events().DataEvents().Find(GameEventType::Bay); }
    // A reference into the event record, so assigning to it sets the saved end. It reads that
    // record whichever one the swap has made current.
    static std::optional<std::string>& EndTime() {
        return game::SaveLoadService::EventStorage().EventData.Time;
    }
    // Formats a moment relative to the wall clock, cut to whole seconds; a negative span gives an
    // end that has already passed.
    std::string In(seconds s) {
        return engine::FormatUniversalTime(time_point_cast<seconds>(wallClock->UtcNow() + s));
    }

    // Declared before the subscription, so it is destroyed after it and the handler cannot write
    // to a dead vector.
    std::vector<double> eventCredits;
    engine::Subscription credits;
};

TEST_F(EventsTest, TheOpeningCheckOpensEveryEventTheLevelReached) {
    Start();
    const struct {
        game::LevelType level;
        std::vector<GameEventType> opened;
    } cases[] = {
        {game::LevelType::Location_1, {GameEventType::Castle}},
        {game::LevelType::Location_2, {GameEventType::Castle, GameEventType::Bay}},
    };
    // Both rounds use the same progress: in the second, Castle is already opened, and its event is
    // raised again while the opened list gains no duplicate.
    for (const auto& c : cases) {
        General().CurrentLocation = game::LocationType::Story;
        General().CurrentLevel = c.level;
        std::vector<GameEventType> raised;
        auto sub = Events().EventOpened.Subscribe([&](GameEventType type) { raised.push_back(type); });
        Events().Init();
        EXPECT_EQ(General().OpenedEvents, c.opened);
        EXPECT_EQ(raised, c.opened) << "raised for every reached event, also one opened before";
    }
    // Opening an event does not enter it, so there is no running event and no countdown yet.
    EXPECT_EQ(General().CurrentEvent, GameEventType::None);
    EXPECT_FALSE(Events().ReverseTimer());
}

TEST_F(EventsTest, EnteringTwiceKeepsTheEndTimeAndAnotherEventIsRefused) {
    Start();
    ASSERT_TRUE(Events().EnterEvent(Castle()));
    const std::string end = In(hours(24));
    EXPECT_EQ(EndTime(), end);
    wallClock->Advance(hours(3));
    // Entering the running event again succeeds but does not extend it: after three hours, 21 of
    // the 24 remain.
    EXPECT_TRUE(Events().EnterEvent(Castle()));
    EXPECT_EQ(EndTime(), end);

    // While Castle runs, the refusal must leave the running event and its end untouched.
    EXPECT_FALSE(Events().EnterEvent(Bay()));
    EXPECT_EQ(General().CurrentEvent, GameEventType::Castle);
    EXPECT_EQ(EndTime(), end);
    EXPECT_EQ(Events().DataEvent(), &Castle());
}

// A main-world level start after the end wipes the event record; the event stays opened.
TEST_F(EventsTest, APassedEndEndsTheEventAtTheNextMainLevelStart) {
    General().CurrentEvent = GameEventType::Castle;
    General().OpenedEvents = {GameEventType::Castle};
    General().EventLevel = game::LevelType::Location_2;
    // This reference is taken before the start and read after Init, so the checks below see the
    // wiped record itself.
    game::LocalStorage& event = game::SaveLoadService::EventStorage();
    event.MoneyData.Money = 900;
    event.TaskData.SubTaskPersistentDatas.resize(6);
    EndTime() = In(-minutes(1));
    Start();
    Events().Init();
    EXPECT_EQ(General().CurrentEvent, GameEventType::None);
    EXPECT_EQ(General().EventLevel, game::LevelType::Location_1);
    EXPECT_EQ(General().OpenedEvents, std::vector<GameEventType>{GameEventType::Castle});
    // The 900 saved above gives way to a fresh record's 10, which shows the money was reset rather
    // than kept.
    EXPECT_EQ(event.MoneyData.Money, 10);
    EXPECT_TRUE(event.TaskData.SubTaskPersistentDatas.empty());
    // Either form counts as cleared: no time at all, or an empty text.
    EXPECT_TRUE(!EndTime() || EndTime()->empty());
    EXPECT_FALSE(Events().DataEvent());
}

TEST_F(EventsTest, TheCountdownEndsTheEventWhenItFiresInTheMainWorld) {
    General().CurrentEvent = GameEventType::Castle;
    General().OpenedEvents = {GameEventType::Castle};
    EndTime() = In(seconds(5));
    Start();
    Events().Init();
    ASSERT_TRUE(Events().ReverseTimer());
    // Four of the five seconds leave the event running; two more pass the end, and the countdown
    // closes the event without another level start.
    Seconds(4);
    EXPECT_EQ(General().CurrentEvent, GameEventType::Castle);
    Seconds(2);
    EXPECT_EQ(General().CurrentEvent, GameEventType::None);
    EXPECT_FALSE(Events().ReverseTimer());
}

TEST_F(EventsTest, AnEventSceneRunsOnPastItsEnd) {
    CastleScene(game::LevelType::Location_1);
    // The same passed end that closes an event at a main-world start; here the scene belongs to
    // the event, so Init leaves it running.
    EndTime() = In(-minutes(1));
    Start();
    Events().Init();
    EXPECT_EQ(General().CurrentEvent, GameEventType::Castle);
    EXPECT_EQ(Events().DataEvent(), &Castle());
}

// The second level plays its own two tasks on the saved entries after the first level's four.
TEST_F(EventsTest, AnEventLevelBindsItsTasksAtItsOffsetIntoTheEventsEntries) {
    CastleScene(game::LevelType::Location_2);
    // Six entries cover both levels, four plus two. The second level starts at offset 4, so its
    // second task is entry 5, and the 3 stored there must show up as own[1]'s value.
    game::SaveLoadService::Storage().TaskData.SubTaskPersistentDatas.resize(6);
    game::SaveLoadService::Storage().TaskData.SubTaskPersistentDatas[5].Value = 3;
    Start();
    const auto& own = SubTasks().LevelSubTasks();
    ASSERT_EQ(own.size(), 2u);
    EXPECT_EQ(own[1]->Data()->TaskId, game::SubTaskId::SellProduct);
    EXPECT_EQ(own[1]->Value(), 3);
    ASSERT_EQ(SubTasks().AllSubtasks().size(), 6u);
    EXPECT_EQ(SubTasks().AllSubtasks()[5]->Value(), 3);
    EXPECT_EQ(SubTasks().AllSubtasks()[4]->Data(), own[0]->Data()) << "the very records of the event's list";
    // An entry of the first level stays at 0, so the saved 3 did not land on a wrong index.
    EXPECT_EQ(SubTasks().AllSubtasks()[1]->Value(), 0);
}

TEST_F(EventsTest, ALevelBeyondTheListsKeepsTheScenesOwnTasksAfterTheEventsEntries) {
    // The event lists tasks for two levels, so the third takes the scene's own task. It is placed
    // after the event's six entries, at index 6, which makes seven in the record.
    CastleScene(game::LevelType::Location_3);
    data.LevelSubTasks = {Task(game::SubTaskId::ServiceCustomer, 4)};
    Start();
    ASSERT_EQ(SubTasks().LevelSubTasks().size(), 1u);
    EXPECT_EQ(SubTasks().LevelSubTasks()[0]->Count(), 4);
    EXPECT_EQ(game::SaveLoadService::Storage().TaskData.SubTaskPersistentDatas.size(), 7u);
    SubTasks().LevelSubTasks()[0]->SetValue(2);
    // Setting the value writes through to the saved entry; index 0 below stays 0, so the scene's
    // task does not overwrite the event's first one.
    EXPECT_EQ(game::SaveLoadService::Storage().TaskData.SubTaskPersistentDatas[6].Value, 2);
    EXPECT_EQ(SubTasks().AllSubtasks()[0]->Value(), 0);
}

// Leaving the last level pays the league credit once, and only when its requirements were met
// during the visit.
TEST_F(EventsTest, LeavingTheLastLevelCreditsTheEventOnce) {
    // The task holds a reference to this flag, so changing it later changes the requirement
    // without rebuilding anything.
    bool met = false;
    auto renovate = std::make_shared<game::DataRenovate>();
    renovate->HideButton = true;
    renovate->Tasks = {std::make_shared<FlagTask>(met)};
    data.DataRenovate = renovate;
    CastleScene(game::LevelType::Location_2);
    Start();
    // Init takes note of whether the requirements are met at the start, here not yet; the credit
    // depends on that changing before the check.
    Events().Init();
    Events().CheckLastLevelComplete();
    EXPECT_TRUE(eventCredits.empty());
    met = true;
    // The first call pays 5000 and the second must add nothing, so the list holds a single score.
    Events().CheckLastLevelComplete();
    Events().CheckLastLevelComplete();
    EXPECT_EQ(eventCredits, std::vector<double>{5000});

    // Met already when the scene started: nothing.
    eventCredits.clear();
    // A second Init plays a new visit. The flag is still true, so the requirements did not become
    // met during it.
    Events().Init();
    Events().CheckLastLevelComplete();
    EXPECT_TRUE(eventCredits.empty());
}

TEST_F(EventsTest, TheGaugeCountsTheThresholdsAsEasyAndHard) {
    Start();
    const game::DataEvent& castle = Castle();
    const struct {
        double profit;
        int difficulty;
    } cases[] = {{castle.HardValue, 0},
                 {castle.HardValue + 1, 0},
                 {castle.EasyValue + 1, 1},
                 {castle.EasyValue, 2},
                 {0, 2}};
    for (const auto& c : cases)
        EXPECT_EQ(game::EventInfoWidget::Difficulty(c.profit, castle), c.difficulty) << c.profit;

    // Without a player the profit is 0: hard, with the mean of the thresholds.
    engine::GameObject& object = engine.CreateObject("Info");
    auto& info = object.AddComponent<game::EventInfoWidget>();
    auto& extra = engine.CreateObject("Extra", &object).AddComponent<engine::Text>();
    // The widget is built by hand, so its handles are wired here before Init uses them. The text
    // and the info object are the same game object, which lets one object show both activation and
    // wording.
    info.ExtraText = engine::Handle<engine::Text>(&extra);
    info.ExtraInfo = engine::Handle<engine::GameObject>(&extra.GetGameObject());
    EXPECT_EQ(Events().GetProfit(), 0);
    info.Init(Events(), castle);
    EXPECT_EQ(info.Shown(), 2);
    EXPECT_TRUE(extra.GetGameObject().ActiveSelf());
    EXPECT_EQ(extra.GetText(), "for this level you need minimum 40% all profit!");
}

TEST_F(EventsTest, TheCoinGlyphShowsTheEventsGoldInAnEventWorld) {
    auto sheet = std::make_shared<engine::TextSpriteSheet>();
    // Entries and glyphs are added in step, so Coin, Gold and EventGold have indices 0, 1 and 2 in
    // both lists.
    for (const char* name : {"Coin", "Gold", "EventGold"})
        sheet->AddEntry(name, sheet->AddGlyph(nullptr));
    data.CurrencySpriteAsset = sheet;
    game::LoadLevelState state(data, routines);
    const struct {
        game::WorldState world;
        uint32_t glyph;
    } cases[] = {{game::WorldState::Event, 2}, {game::WorldState::Core, 1}};
    // The event world comes first, so the second round also proves that entry 0 is pointed back
    // from glyph 2 to glyph 1. The entry keeps its name, so text that uses Coin still finds it.
    for (const auto& c : cases) {
        game::GameExtensions::CurrentWorldState = c.world;
        state.Enter();
        EXPECT_EQ(sheet->EntryGlyph(0), c.glyph);
        EXPECT_EQ(sheet->FindEntry("Coin"), 0);
    }
}

// The entry panel over the game's templates.
class EventPanelsTest : public EventsTest {
protected:
    game::EventEnterPanel& EntryPanel() {
        // The argument picks the panel: true creates the entry panel, false the exit panel.
        Events().CreatePanel(true);
        auto* panel = Ui().GetWindow<game::EventEnterPanel>(game::WindowId::EventEnterPanel);
        EXPECT_TRUE(panel);
        return *panel;
    }
    static std::vector<GameEventType> Order(const game::EventEnterPanel& panel) {
        std::vector<GameEventType> order;
        for (const auto& card : panel.Cards()) {
            order.push_back(card->Event()->Type);
            // The card was just pushed, so size() - 1 is its own position; the list order must
            // match the sibling order on screen.
            EXPECT_EQ(card->GetGameObject().SiblingIndex(), static_cast<int>(order.size() - 1));
        }
        return order;
    }
};

TEST_F(EventPanelsTest, CardsShowTheRunningEventFirstThenTheOpenedOnes) {
    General().CurrentLevel = game::LevelType::Location_2;
    Start();
    Events().Init();
    // Replaced after Init, because at this level Init would open both events itself. With Bay
    // alone opened, it must come before the unopened Castle.
    General().OpenedEvents = {GameEventType::Bay};
    EXPECT_EQ(Order(EntryPanel()), (std::vector<GameEventType>{GameEventType::Bay, GameEventType::Castle}));
    Ui().DestroyWindow(game::WindowId::EventEnterPanel);
    // A frame passes so the destroyed panel is gone before EntryPanel() looks the window up again.
    Frames(1);

    General().OpenedEvents = {GameEventType::Castle, GameEventType::Bay};
    // Both are opened now, with Castle listed first, so Bay leads because it is the running event.
    ASSERT_TRUE(Events().EnterEvent(Bay()));
    EXPECT_EQ(Order(EntryPanel()), (std::vector<GameEventType>{GameEventType::Bay, GameEventType::Castle}));
}

TEST_F(EventPanelsTest, ATimerEndingUnderTheOpenPanelLeavesEveryCardWithTheLengths) {
    General().CurrentEvent = GameEventType::Castle;
    General().OpenedEvents = {GameEventType::Castle};
    EndTime() = In(seconds(3));
    Start();
    Events().Init();
    game::EventEnterPanel& panel = EntryPanel();
    for (const auto& card : panel.Cards())
        EXPECT_TRUE(card->Timer());
    Seconds(4);
    // Makes sure the end has really fired; the cards below are those of the panel opened before
    // it, not of a new one.
    ASSERT_EQ(General().CurrentEvent, GameEventType::None);
    for (const auto& card : panel.Cards()) {
        EXPECT_FALSE(card->Timer());
        EXPECT_EQ(card->MainTimer->TimerText->GetText(),
                  card->MainTimer->GetTimeText(card->Event()->EventTime));
        EXPECT_FALSE(card->ActiveMarker->ActiveSelf());
    }
}

// A chest kind on a card opens the chest's information window; a chest reward without a chest
// opens nothing.
TEST_F(EventPanelsTest, AChestRewardCardShowsItsChest) {
    Start();
    Events().Init();
    game::EventEnterPanel& panel = EntryPanel();
    game::EventEnterRewardWidget* chestCard = nullptr;
    for (auto* card :
         panel.Cards().front()->GetGameObject().GetComponentsInChildren<game::EventEnterRewardWidget>()) {
        // The reward widgets are told apart by their count text; the chest is the one showing a
        // count of 1.
        if (card->CountText->GetText() == "1")
            chestCard = card;
    }
    ASSERT_TRUE(chestCard) << "Castle's small chest";
    chestCard->Button->Click();
    Seconds(0.5);
    EXPECT_TRUE(Ui().GetWindow<game::BoxRarePanel>(game::WindowId::BoxRarePanel));
    // The first window has to go, or the last lookup would find it even though the second click
    // opened nothing.
    Ui().DestroyWindow(game::WindowId::BoxRarePanel);

    chestCard->Init(&Ui(), std::make_shared<game::DataRewardChest>(), 0);
    chestCard->Button->Click();
    Seconds(0.5);
    EXPECT_FALSE(Ui().GetWindow<game::BoxRarePanel>(game::WindowId::BoxRarePanel));
}

// Five rewarded tasks over both levels and one without a reward: one claim shows "1/5" even with
// the unrewarded task done too.
TEST_F(EventPanelsTest, TheExitPanelCountsTheClaimedRewardedTasks) {
    CastleScene(game::LevelType::Location_1);
    Start();
    Events().Init();
    Events().CreatePanel(false);
    auto* panel = Ui().GetWindow<game::EventExitPanel>(game::WindowId::EventPanel);
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->RewardedTasks(), 5);
    EXPECT_EQ(panel->RewardsCountText->GetText(), "0/5");
    game::SubTask& tips = *SubTasks().AllSubtasks()[3];
    ASSERT_FALSE(tips.Data()->Reward);
    // Completing the unrewarded task directly must not move the counter, which would otherwise end
    // at two.
    tips.Complete();
    game::SubTask& build = *SubTasks().AllSubtasks()[0];
    // The value must reach the target before the claim; CompleteSubTask then claims it, and the
    // open panel updates its text.
    build.SetValue(build.Count());
    SubTasks().CompleteSubTask(build);
    EXPECT_EQ(panel->RewardsCountText->GetText(), "1/5");
}

}  // namespace
