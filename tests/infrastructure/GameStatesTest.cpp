/*
 * Drives the level state machine through loading, opening, play, pause and winning, with a harness
 * that loads scenes and advances time. Some tests add journal states to the machine to record the
 * exact order of exits, change events and entries. Others watch what real states leave behind:
 * time scale, camera size, sound volume, income offers and save data. The win tests also cut off
 * the file writes after each possible number of changes and load the result with a new save
 * service. Save storage and the current world state are static, so tests set or restore them
 * explicitly.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "infrastructure/StartupTestSupport.h"
#include "infrastructure/states/GameLoopState.h"
#include "infrastructure/states/GameOpenState.h"
#include "infrastructure/states/GamePauseState.h"
#include "infrastructure/states/GameWinState.h"
#include "infrastructure/states/LoadLevelState.h"
#include "support/LogCapture.h"

using game::AdditiveActionId;
using game::SaveLoadService;
using testing::ElementsAre;

namespace {

// A state that writes its calls into a journal.
struct JournalState : game::IState {
    // Holds the journal by reference, so the journal must outlive the state. The name belongs to
    // the object and not to the type, which lets two StateB objects be told apart as B and B2.
    JournalState(std::vector<std::string>& j, std::string n) : journal(j), name(std::move(n)) {}
    void Enter() override { journal.push_back(name + ".Enter"); }
    void Exit() override { journal.push_back(name + ".Exit"); }
    std::string_view Name() const override { return name; }
    std::vector<std::string>& journal;
    std::string name;
};
struct StateA : JournalState {
    using JournalState::JournalState;
    // The type's name is separate from Name(): change events carry the object's own name, such as
    // A.
    static constexpr std::string_view kName = "StateA";
};
struct StateB : JournalState {
    using JournalState::JournalState;
    static constexpr std::string_view kName = "StateB";
};
// Not a state at all. Enter needs only the type and its name to find that nothing is registered
// and to log it.
struct Unregistered {
    static constexpr std::string_view kName = "Unregistered";
};

// Two levels are added so that winning the first has a second one to load.
class GameStatesTest : public startuptest::StartupHarness {
protected:
    GameStatesTest() {
        AddLevel("Story_Location_1");
        AddLevel("Story_Location_2");
    }

    // The level's machine, with the journal following its changes.
    game::GameStateMachine& Follow(const std::string& level) {
        // Only changes after this call are recorded, so the states entered while the level was
        // loading do not appear. The null check is an EXPECT because an ASSERT cannot be used in a
        // function that returns a value.
        game::GameStateMachine* m = Machine(level);
        EXPECT_NE(m, nullptr);
        subs.Add(m->StateChanged().Subscribe(
            [this](game::IState& s) { journal.push_back("changed:" + std::string(s.Name())); }));
        return *m;
    }

    std::vector<std::string> journal;
    // Declared after the journal and therefore destroyed before it, since the subscribed handler
    // writes into the journal.
    engine::SubscriptionBag subs;
};

TEST_F(GameStatesTest, EnterExitsTheOldStateRaisesTheChangeThenEntersAndIgnoresRepeatsAndUnknownTypes) {
    StartLevel("Story_Location_1");
    game::GameStateMachine& m = Follow("Story_Location_1");
    StateA a(journal, "A");
    StateB b(journal, "B"), otherB(journal, "B2");
    EXPECT_TRUE(m.AddState(typeid(StateA), a));
    EXPECT_TRUE(m.AddState(typeid(StateB), b));
    // The first registration of a type wins.
    EXPECT_FALSE(m.AddState(typeid(StateB), otherB));
    EXPECT_EQ(m.GetState<StateB>(), &b);

    // The first call leaves a state that keeps no journal, so only the change and the entry show.
    // The second adds nothing because A is already active. The third writes A's exit before the
    // change to B.
    m.Enter<StateA>();
    m.Enter<StateA>();
    m.Enter<StateB>();
    testsupport::LogCapture log;
    // A failed request leaves B active and writes nothing: the lookup comes before the old state
    // is exited.
    m.Enter<Unregistered>();
    EXPECT_TRUE(log.Contains("Unregistered is not registered"));
    EXPECT_EQ(m.ActiveState(), &b);
    EXPECT_THAT(journal, ElementsAre("changed:A", "A.Enter", "A.Exit", "changed:B", "B.Enter"));
    // The states are locals of this test while the machine belongs to the loaded level. They are
    // removed before they go out of scope so that it keeps no pointers to dead objects.
    m.RemoveState(typeid(StateA), a);
    m.RemoveState(typeid(StateB), b);
}

TEST_F(GameStatesTest, NothingLeavesTheWinState) {
    StartLevel("Story_Location_1");
    game::GameStateMachine& m = Follow("Story_Location_1");
    StateA a(journal, "A");
    m.AddState(typeid(StateA), a);
    m.Enter<game::GameWinState>();
    EXPECT_TRUE(m.IsEnd());
    // Both a test state and a regular one are refused once the machine has ended. Neither raises a
    // change, so the journal keeps its single entry.
    m.Enter<StateA>();
    m.Enter<game::GameLoopState>();
    EXPECT_THAT(journal, ElementsAre("changed:GameWinState"));
    m.RemoveState(typeid(StateA), a);
}

TEST_F(GameStatesTest, AnUnopenedLevelWaitsInTheArenaStateAtTimeScaleZero) {
    Save().Load();
    ASSERT_TRUE(SaveLoadService::Storage().GeneralData->FirstLaunch);
    std::vector<std::string> changes;
    // The level scene arrives first and waits in the open state with the camera at 12. Once Meta
    // is loaded too, the machine moves on to LoadMetaState and game time stops.
    Loader().LoadWithAdditive("Story_Location_1", "Meta", AdditiveActionId::None);
    ASSERT_TRUE(RunUntil([&] { return IsLoaded("Story_Location_1"); }));
    EXPECT_EQ(ActiveState("Story_Location_1"), "GameOpenState");
    auto* camera = engine.FindObjectOfType<engine::Camera>();
    ASSERT_NE(camera, nullptr);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 12);
    ASSERT_TRUE(RunUntil([&] { return IsLoaded("Meta"); }));
    Run(1.5);
    EXPECT_EQ(ActiveState("Story_Location_1"), "LoadMetaState");
    EXPECT_EQ(engine.GetTime().TimeScale(), 0);
    // Leaving the open state zooms back on game time, so not yet.
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 12);
    // The flag was true after loading the save, so this first pass through the opening is what
    // cleared it.
    EXPECT_FALSE(SaveLoadService::Storage().GeneralData->FirstLaunch);
    EXPECT_TRUE(offlineIncome.offers.empty());
}

TEST_F(GameStatesTest, AnOpenedLevelGoesFromLoadingStraightToTheArenaState) {
    // This flag alone decides the route: when it is set the machine goes from LoadLevelState to
    // LoadMetaState without passing through the open state.
    SaveLoadService::Storage().OtherData.LevelIsOpen = true;
    Loader().LoadWithAdditive("Story_Location_1", "Meta", AdditiveActionId::None);
    ASSERT_TRUE(RunUntil([&] { return IsLoaded("Story_Location_1"); }));
    // The journal is attached between the two scene loads. Any later and the change to
    // LoadMetaState could be missed.
    game::GameStateMachine& m = Follow("Story_Location_1");
    EXPECT_EQ(ActiveState("Story_Location_1"), "LoadLevelState");
    ASSERT_TRUE(RunUntil([&] { return IsLoaded("Meta"); }));
    Run(0.1);
    EXPECT_THAT(journal, ElementsAre("changed:LoadMetaState"));
    EXPECT_EQ(m.ActiveState()->Name(), "LoadMetaState");
    // An opened level keeps running behind the arena, unlike the unopened one, which is held at
    // time scale 0.
    EXPECT_EQ(engine.GetTime().TimeScale(), 1);
}

TEST_F(GameStatesTest, TheIncomeOfferComesAfterThreeTenthsOfGameTime) {
    struct Case {
        const char* name;
        bool opened;
        game::WorldState world;
    };
    for (const Case& c :
         {Case{"opened", true, game::WorldState::Core}, Case{"unopened", false, game::WorldState::Core},
          Case{"event world", true, game::WorldState::Event}}) {
        SCOPED_TRACE(c.name);
        offlineIncome.offers.clear();
        // Takes the level that is not loaded now. Otherwise the wait below could end at once on
        // the scene left by the previous case.
        const std::string level = IsLoaded("Story_Location_1") ? "Story_Location_2" : "Story_Location_1";
        SaveLoadService::Storage().OtherData.LevelIsOpen = c.opened;
        game::GameExtensions::CurrentWorldState = c.world;
        Loader().LoadWithAdditive(level, "Meta", AdditiveActionId::None);
        ASSERT_TRUE(RunUntil([&] { return IsLoaded(level); }));
        // Measured on game time, not on the time the test runs. In the unopened case game time
        // stands still until play starts, so this value still serves as the start of the 0.3
        // seconds.
        const double start = engine.GetTime().GameTime();
        Run(2);
        // An event world makes no offer even though its level is open, so the limits checked at
        // the end of the loop do not apply.
        if (c.world == game::WorldState::Event) {
            EXPECT_TRUE(offlineIncome.offers.empty());
            continue;
        }
        if (!c.opened) {
            EXPECT_TRUE(offlineIncome.offers.empty());
            // The open popup's button starts play.
            Machine(level)->Enter<game::GameLoopState>();
            // The two runs bracket the delay: at 0.25 seconds there is no offer yet, and at 0.35
            // there is exactly one.
            Run(0.25);
            EXPECT_TRUE(offlineIncome.offers.empty());
            Run(0.1);
            ASSERT_EQ(offlineIncome.offers.size(), 1u);
            EXPECT_NEAR(offlineIncome.offers[0] - start, 0.3, 1.0 / 30);
        } else {
            ASSERT_EQ(offlineIncome.offers.size(), 1u);
            EXPECT_NEAR(offlineIncome.offers[0] - start, 0.3, 1.0 / 30);
        }
        EXPECT_EQ(offlineIncome.lastMaxHours, 4);
        EXPECT_EQ(offlineIncome.lastMinMinutes, 10);
    }
    // The world state is static and would otherwise stay in force for later tests in the same
    // process.
    game::GameExtensions::CurrentWorldState = game::WorldState::Core;
}

TEST_F(GameStatesTest, TheOpenStateZoomsBackWhenPlayStarts) {
    StartLevel("Story_Location_1");
    auto* camera = engine.FindObjectOfType<engine::Camera>();
    ASSERT_NE(camera, nullptr);
    // Entering play sets the time scale back to 1, and only then can the zoom from 12 to 10
    // advance. The run of 1.2 seconds gives it time to finish.
    Machine("Story_Location_1")->Enter<game::GameLoopState>();
    EXPECT_EQ(engine.GetTime().TimeScale(), 1);
    Run(1.2);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 10);
}

TEST_F(GameStatesTest, ThePauseStateLowersTheSoundAndStopsTheGame) {
    StartLevel("Story_Location_1");
    game::GameStateMachine& m = *Machine("Story_Location_1");
    m.Enter<game::GamePauseState>();
    EXPECT_EQ(engine.GetTime().TimeScale(), 0);
    // The listener volume is halved, not muted, and returning to play restores both volume and
    // time scale.
    EXPECT_FLOAT_EQ(engine::AudioSystem::Of(engine).ListenerVolume(), 0.5f);
    m.Enter<game::GameLoopState>();
    EXPECT_EQ(engine.GetTime().TimeScale(), 1);
    EXPECT_FLOAT_EQ(engine::AudioSystem::Of(engine).ListenerVolume(), 1);
}

class WinTest : public GameStatesTest {
protected:
    // A played level: gold, workshops, upgrades, tasks and an open level.
    void Play(game::LocalStorage& s) {
        // The values differ from those of a fresh level, where money is 10 and the staff count is
        // 1, so a field the win forgot to reset would show.
        s.MoneyData.Money = 12345;
        s.WorkshopData.WorkshopsLevels[game::WorkshopType::Hammer] = 3;
        s.UpgradeData.StaffCount = 3;
        s.OtherData.LevelIsOpen = true;
        s.TaskData.SubTaskPersistentDatas.emplace_back();
        s.AnalyticsData.LvlNum = 4;
    }
    // Whether the save files were written while the level was still the one won.
    void WinAndNoteTheSave(const std::string& level) {
        // The log is cleared first so that earlier saves do not count. No frame runs between
        // entering the win state and the check, so a written file together with the old level
        // still loaded proves that the save came before the scene change.
        files.log.clear();
        Machine(level)->Enter<game::GameWinState>();
        savedBeforeLoad = !files.log.empty() && IsLoaded(level);
    }
    bool savedBeforeLoad = false;
};

TEST_F(WinTest, AProductionWinResetsTheWorldSavesAndLoadsTheNextLevelWithTheArena) {
    for (bool capital : {false, true}) {
        SCOPED_TRACE(capital ? "with Starting_Capital" : "without");
        StartLevel(IsLoaded("Story_Location_1") ? "Story_Location_2" : "Story_Location_1");
        // Read back from what is actually loaded, so that the saved CurrentLevel set below agrees
        // with the running scene.
        const std::string level = IsLoaded("Story_Location_1") ? "Story_Location_1" : "Story_Location_2";
        game::LocalStorage& main = SaveLoadService::MainStorage();
        game::GeneralData& general = *main.GeneralData;
        general.CurrentLevel =
            level == "Story_Location_1" ? game::LevelType::Location_1 : game::LevelType::Location_2;
        Play(main);
        // Skills survive from one pass to the next, so they are cleared before the capital is
        // added or left out.
        general.Skills.Clear();
        if (capital)
            general.Skills[game::SkillType::Starting_Capital] = game::SkillPersistentData{2, 250};
        general.Crystal = 77;

        WinAndNoteTheSave(level);
        EXPECT_TRUE(savedBeforeLoad);
        // Starting_Capital replaces the usual 10 with its second value, 250; it is not added to
        // it.
        EXPECT_EQ(main.MoneyData.Money, capital ? 250 : 10);
        EXPECT_TRUE(main.WorkshopData.WorkshopsLevels.Empty());
        EXPECT_EQ(main.UpgradeData.StaffCount, 1);
        EXPECT_FALSE(main.OtherData.LevelIsOpen);
        EXPECT_TRUE(main.TaskData.SubTaskPersistentDatas.empty());
        // The level number goes up from 4 to 5 while the level's own progress is wiped. Crystals
        // belong to the shared general data and are kept.
        EXPECT_EQ(main.AnalyticsData.LvlNum, 5);
        EXPECT_EQ(general.Crystal, 77);
        EXPECT_EQ(general.CurrentLocation, game::LocationType::Story);
        EXPECT_EQ(general.CurrentLevel, game::LevelType::Location_2);
        ASSERT_TRUE(RunUntil([&] { return IsLoaded("Story_Location_2") && IsLoaded("Meta"); }));
        // What was saved is what the next level starts from.
        game::SaveLoadService::ResetStorage();
        // Loads from the files into new storage. The storage is asked for again below because main
        // and general refer to what was there before the reset.
        Save().Load();
        EXPECT_EQ(SaveLoadService::MainStorage().MoneyData.Money, capital ? 250 : 10);
        EXPECT_EQ(SaveLoadService::MainStorage().GeneralData->CurrentLevel, game::LevelType::Location_2);
        // A fresh level: the loop below may win it again.
        Run(0.2);
    }
}

TEST_F(WinTest, AnEventWinClearsOnlyTheEventWorldAndLoadsTheNextEventLevelAlone) {
    game::DataScene event = DefaultData();
    event.EventType = game::GameEventType::Castle;
    AddLevel("Event_Castle_Location_1", event);
    AddLevel("Event_Castle_Location_2", event);
    Save().Load();
    // Makes the event world the current storage. Both worlds stay reachable by name, which lets
    // the test play one and check that the other is left alone.
    SaveLoadService::SwapData(true);
    game::GeneralData& general = *SaveLoadService::Storage().GeneralData;
    general.CurrentEvent = game::GameEventType::Castle;
    Loader().Load("Event_Castle_Location_1");
    ASSERT_TRUE(RunUntil([&] { return IsLoaded("Event_Castle_Location_1"); }));
    Play(SaveLoadService::EventStorage());
    SaveLoadService::EventStorage().EventData.CompleteTasks = {1, 2};
    // Differs from both the played 12345 and the reset 10, so a win that touched the main world
    // would be noticed.
    SaveLoadService::MainStorage().MoneyData.Money = 999;

    WinAndNoteTheSave("Event_Castle_Location_1");
    EXPECT_TRUE(savedBeforeLoad);
    EXPECT_EQ(SaveLoadService::EventStorage().MoneyData.Money, 10);
    // Completed event tasks and the subtasks outlive an event win. A production win clears the
    // subtasks.
    EXPECT_EQ(SaveLoadService::EventStorage().EventData.CompleteTasks.size(), 2u);
    EXPECT_EQ(SaveLoadService::EventStorage().TaskData.SubTaskPersistentDatas.size(), 1u);
    EXPECT_EQ(SaveLoadService::EventStorage().AnalyticsData.LvlNum, 5);
    EXPECT_EQ(SaveLoadService::MainStorage().MoneyData.Money, 999);
    // An event keeps its progress in EventLevel, apart from the CurrentLevel used by the main
    // world.
    EXPECT_EQ(general.EventLevel, game::LevelType::Location_2);
    ASSERT_TRUE(RunUntil([&] { return IsLoaded("Event_Castle_Location_2"); }));
    // Gives a Meta load time to finish had one been requested, so that its absence means
    // something.
    Run(0.5);
    EXPECT_FALSE(IsLoaded("Meta"));
}

// The win's save killed after each of its changes: 3 new files, the journal, 2 renames per file and
// the journal's removal. The next start finds the level won or not won, never a mix.
constexpr int kWinSaveChanges = 11;

class WinKillTest : public WinTest, public ::testing::WithParamInterface<int> {};

// The parameter is the number of file changes allowed before the disk stops accepting them. The
// win runs against that disk, then a second service starts from a copy of whatever was left.
TEST_P(WinKillTest, TheNextStartFindsTheLevelWonOrNotWon) {
    StartLevel("Story_Location_1");
    game::LocalStorage& main = SaveLoadService::MainStorage();
    game::GeneralData& general = *main.GeneralData;
    Play(main);
    SaveLoadService::EventStorage().MoneyData.Money = 42;
    general.Crystal = 77;
    general.MetaData.WinCount = 3;
    // A complete save puts the played level on disk, so the state before the win is a real one to
    // fall back to.
    ASSERT_TRUE(Save().Save());
    const std::string before = savetest::SavedRecords(general);

    // The records as the win saves them: the scene change that follows touches them again.
    std::string after;
    // Runs before a file change. The first call comes when the win has already updated the records
    // in memory but nothing has reached the disk; later calls keep that first snapshot.
    files.beforeChange = [&] {
        if (after.empty())
            after = savetest::SavedRecords(general);
    };
    files.StopAfter(GetParam());
    Machine("Story_Location_1")->Enter<game::GameWinState>();
    files.beforeChange = nullptr;
    // If the win changed nothing, the comparisons below would pass without proving anything.
    ASSERT_NE(before, after);
    // With 11 changes allowed the whole save fits and nothing is refused. With fewer, at least one
    // change must have been turned away.
    EXPECT_EQ(files.refused > 0, GetParam() < kWinSaveChanges);
    files.Revive();

    savetest::RecordingFiles disk;
    // A separate copy and a new service stand for a restart: nothing held in memory by the first
    // service can help the second.
    files.CopyTo(disk);
    SaveLoadService::ResetStorage();
    SaveLoadService next(disk, *clock, randomBytes, savetest::TestSettings());
    next.Load();
    const std::string found = savetest::SavedRecords(next.SharedGeneralData());
    // With no change allowed the old records must remain, and with all of them the new ones must
    // be there. In between either is accepted, but the whole text is compared, so a mix of old and
    // new records matches neither.
    if (GetParam() == 0) {
        EXPECT_EQ(found, before);
    } else if (GetParam() >= kWinSaveChanges) {
        EXPECT_EQ(found, after);
    } else {
        EXPECT_TRUE(found == before || found == after) << found;
    }
    // The next service must be able to save normally after recovery, and no journal may remain for
    // a later start to replay.
    EXPECT_TRUE(next.Save());
    EXPECT_FALSE(disk.Exists(std::string(SaveLoadService::kJournalFile)));
}

// The end of Range is exclusive, so adding 1 includes the complete save: the values run from 0 to
// 11, twelve in all.
INSTANTIATE_TEST_SUITE_P(Changes, WinKillTest, ::testing::Range(0, kWinSaveChanges + 1));

TEST_F(WinTest, AWinWithoutARenovationRecordPlaysTheSameLevelAgain) {
    // An empty scene record takes the place of the one the fixture added for this level, so it has
    // to be set before the level starts.
    game::DataScene bare;
    AddLevel("Story_Location_1", bare);
    StartLevel("Story_Location_1");
    testsupport::LogCapture log;
    Machine("Story_Location_1")->Enter<game::GameWinState>();
    EXPECT_TRUE(log.Contains("has no renovation record"));
    // With no record to name the next level the win logs the problem, leaves CurrentLevel as it
    // was and loads the same level again together with Meta.
    EXPECT_EQ(SaveLoadService::Storage().GeneralData->CurrentLevel, game::LevelType::Location_1);
    Run(0.5);
    EXPECT_TRUE(IsLoaded("Story_Location_1"));
    EXPECT_TRUE(IsLoaded("Meta"));
}

}  // namespace
