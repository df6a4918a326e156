/*
 * Checks how sub-tasks count moments, bind to saved entries, get claimed and follow one another.
 * Tests either fill the fixture's data and saved list and then call Start(), or build a scene and
 * services of their own for each case of a table. Progress lives in SaveLoadService's storage,
 * which those services share, so it is set before Start or Initialize and replaced between cases.
 * The usual path is a value reaching its target, the state turning to Reward, and CompleteSubTask
 * paying, closing that sub-task and making the next one current.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/scene/GameObject.h"
#include "infrastructure/shared/GameExtensions.h"
#include "level/orders/OrderPoint.h"
#include "level/workshops/ISubTaskObserver.h"
#include "progression/ProgressionTestSupport.h"
#include "progression/subtasks/SubTask.h"
#include "progression/subtasks/SubTaskObserverWrapper.h"

namespace {

using game::SubTaskId;

// A scene object whose moments count, as a tip jar's collection does.
struct Spot : engine::Component, game::ISubTaskObserver {
    engine::Event<>& Increased() override { return increased; }
    engine::Event<> increased;
};
using game::SubtaskState;
using game::WorkshopType;

class SubTasksTest : public progressiontest::ProgressionFixture {
protected:
    // The world state is static, and the gate test leaves it at Event; resetting it keeps later
    // tests in the core world.
    ~SubTasksTest() override { game::GameExtensions::CurrentWorldState = game::WorldState::Core; }

    // Indexes the live list, not the Id: when a scene record is null the two differ, and At(0) can
    // have the Id 1.
    game::SubTask& At(size_t i) { return *SubTasks().LevelSubTasks().at(i); }
    static std::vector<game::SubTaskPersistentData>& Saved() {
        return game::SaveLoadService::Storage().TaskData.SubTaskPersistentDatas;
    }
    static std::shared_ptr<game::WorkshopSubTaskData> WorkshopTask(SubTaskId kind, WorkshopType type, int count) {
        auto task = std::make_shared<game::WorkshopSubTaskData>();
        task->TaskId = kind;
        task->WorkshopType = type;
        task->Count = count;
        return task;
    }
    static game::SubTaskPersistentData Entry(int value, SubtaskState state) {
        game::SubTaskPersistentData entry;
        entry.Value = value;
        entry.State = state;
        return entry;
    }
};

TEST_F(SubTasksTest, TheValueStaysWithinItsTargetAndTheStateOnlyMovesForward) {
    data.LevelSubTasks = {Task(SubTaskId::ServiceCustomer, 4)};
    Start();
    game::SubTask& task = At(0);
    std::vector<int> changes;
    auto token = task.Changed().Subscribe([&](int v) { changes.push_back(v); });
    // SetValue raises Changed even when the clamped value is the one already held, as here with -3
    // cut to 0. Together with 9 cut to 4 and the later 1 this gives the list 0, 4, 1; the other
    // kind's moment and the increase at the target add nothing.
    task.SetValue(-3);
    EXPECT_EQ(task.Value(), 0);
    EXPECT_EQ(task.State(), SubtaskState::Progress);
    task.Increase(SubTaskId::SellProduct);
    EXPECT_EQ(task.Value(), 0) << "another kind's moment";
    task.SetValue(9);
    EXPECT_EQ(task.Value(), 4);
    EXPECT_EQ(task.State(), SubtaskState::Reward);
    task.Increase(SubTaskId::ServiceCustomer);
    task.SetValue(1);
    EXPECT_EQ(task.State(), SubtaskState::Reward) << "a lower value never moves the state back";
    EXPECT_EQ(changes, (std::vector<int>{0, 4, 1})) << "an increase at the target raises nothing";
    // The saved entry follows the value at once, without a call to save.
    EXPECT_EQ(Saved()[0].Value, 1);
}

// How the saved list meets the scene's list: a new level makes one entry each, claimed entries are
// skipped, a short list gets the missing entries appended, a long one is kept whole.
TEST_F(SubTasksTest, TheSavedEntriesBindByPosition) {
    struct Case {
        const char* name;
        std::vector<game::SubTaskPersistentData> saved;
        size_t entries;
        int current;
    };
    // The current sub-task is the first one not yet claimed: with two Complete entries it is place
    // 2. The short list grows from 1 to 3 entries; the long one keeps its 5 although the scene has
    // three records, and the two extra ones do not affect which is current.
    const Case cases[] = {
        {"a new level", {}, 3, 0},
        {"two claimed", {Entry(1, SubtaskState::Complete), Entry(2, SubtaskState::Complete), Entry(0, SubtaskState::Progress)}, 3, 2},
        {"a short list", {Entry(1, SubtaskState::Complete)}, 3, 1},
        {"a long list",
         {Entry(0, SubtaskState::Progress), Entry(0, SubtaskState::Progress), Entry(0, SubtaskState::Progress),
          Entry(5, SubtaskState::Reward), Entry(7, SubtaskState::Complete)},
         5, 0},
    };
    for (const Case& c : cases) {
        game::SaveLoadService::Storage().TaskData.SubTaskPersistentDatas = c.saved;
        game::DataScene scene;
        scene.LevelSubTasks = {Task(SubTaskId::ServiceCustomer, 2), Task(SubTaskId::ServiceCustomer, 2),
                               Task(SubTaskId::ServiceCustomer, 2)};
        game::SubTasksConcreteService concrete(scene, nullptr);
        game::LevelSubTaskService service(scene, concrete, Rewards(), engine);
        service.Initialize();
        EXPECT_EQ(Saved().size(), c.entries) << c.name;
        ASSERT_NE(service.CurrentSubTask(), nullptr) << c.name;
        EXPECT_EQ(service.CurrentSubTask()->Id, c.current) << c.name;
        EXPECT_TRUE(service.CurrentSubTask()->IsCurrentTask) << c.name;
        service.Dispose();
    }
}

TEST_F(SubTasksTest, ARecordThatDidNotReadKeepsItsPlaceSoTheOthersKeepTheirProgress) {
    data.LevelSubTasks = {nullptr, Task(SubTaskId::ServiceCustomer, 3)};
    Saved() = {Entry(3, SubtaskState::Reward), Entry(1, SubtaskState::Progress)};
    Start();
    // One live sub-task remains, yet it keeps the Id 1 and takes the second saved entry. Were the
    // places closed up, it would bind to the first entry and show 3 with the state Reward.
    ASSERT_EQ(SubTasks().LevelSubTasks().size(), 1u);
    EXPECT_EQ(At(0).Id, 1);
    EXPECT_EQ(At(0).Value(), 1);
    EXPECT_EQ(Saved()[0].Value, 3) << "the broken place's entry stays as it was";
}

TEST_F(SubTasksTest, ARecordListedTwiceKeepsAProgressForEachPlace) {
    // The same record object stands at both places, so progress has to be kept by place; stored on
    // the record, the first value of 3 would show at the second as well.
    const auto record = Task(SubTaskId::ServiceCustomer, 3);
    data.LevelSubTasks = {record, record};
    Start();
    At(0).SetValue(3);
    EXPECT_EQ(At(0).State(), SubtaskState::Reward);
    EXPECT_EQ(At(1).Value(), 0);
    EXPECT_EQ(At(1).State(), SubtaskState::Progress);
}

TEST_F(SubTasksTest, AClaimPaysMovesOnAnnouncesAndScoresFifty) {
    data.LevelSubTasks = {Task(SubTaskId::ServiceCustomer, 1, Crystals(3)), Task(SubTaskId::ServiceCustomer, 1),
                          Task(SubTaskId::ChangeForge, 1)};
    Start();
    std::vector<double> scores;
    auto league = game::LeaderboardTaskEvents::OnTaskUpgraded().Subscribe([&](SubTaskId kind, double score) {
        if (kind == SubTaskId::SubtaskCompleted)
            scores.push_back(score);
    });
    std::vector<std::pair<int, int>> completed;  // the claimed one, the current one then
    // Completed comes after the move to the next sub-task: at the claim of 0 the current one is
    // already 1, which gives the pairs {0, 1} and {1, 2}. The -1 stands for no current sub-task.
    auto token = SubTasks().Completed().Subscribe([&](game::SubTask& t) {
        completed.emplace_back(t.Id, SubTasks().CurrentSubTask() ? SubTasks().CurrentSubTask()->Id : -1);
    });
    At(0).SetValue(1);
    SubTasks().CompleteSubTask();
    EXPECT_EQ(Wallet().CurrentCrystal(), 3);
    EXPECT_EQ(At(0).State(), SubtaskState::Complete);
    EXPECT_FALSE(At(0).IsCurrentTask);
    EXPECT_TRUE(At(1).IsCurrentTask);
    // A sub-task without a reward is claimed and pays nothing.
    At(1).SetValue(1);
    SubTasks().CompleteSubTask();
    EXPECT_EQ(Wallet().CurrentCrystal(), 3);
    EXPECT_EQ(completed, (std::vector<std::pair<int, int>>{{0, 1}, {1, 2}}));
    EXPECT_EQ(scores, (std::vector<double>{50, 50}));
}

TEST_F(SubTasksTest, AClaimWithoutACurrentSubTaskDoesNothing) {
    data.LevelSubTasks = {Task(SubTaskId::ServiceCustomer, 1, Crystals(3))};
    // The only entry is already claimed, so Start finds no current sub-task. A claim then must
    // neither raise Completed nor pay the 3 crystals again.
    Saved() = {Entry(1, SubtaskState::Complete)};
    Start();
    ASSERT_EQ(SubTasks().CurrentSubTask(), nullptr);
    int completed = 0;
    auto token = SubTasks().Completed().Subscribe([&](game::SubTask&) { ++completed; });
    SubTasks().CompleteSubTask();
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(Wallet().CurrentCrystal(), 0);
}

TEST_F(SubTasksTest, TheDebugKeyAddsOneToTheCurrentSubTask) {
    // A target of 2 leaves room to notice a second count: the one press is followed by two frames
    // and must still add 1.
    data.LevelSubTasks = {Task(SubTaskId::ChangeForge, 2)};
    Start();
    engine.GetInput().PushKeyDown(engine::KeyCode::P);
    engine.GetInput().PushKeyUp(engine::KeyCode::P);
    Frames(2);
    EXPECT_EQ(At(0).Value(), 1);
}

// The order and relay kinds count only while current, or anywhere in an event world; the arena
// relays whenever they are subscribed. Each case raises one moment of its own and some of others.
TEST_F(SubTasksTest, EachKindCountsItsOwnMomentsBehindItsGate) {
    using Moment = std::function<void(game::LevelSubTaskService&, game::OrderPoint&)>;
    // Builds a plain SubTaskData holding just the kind. That is why relay(KillMetaBoss) does not
    // count for the arena boss: the record carries no MetaBossType to match.
    const auto relay = [](SubTaskId kind) {
        return [kind](game::LevelSubTaskService& s, game::OrderPoint&) {
            game::SubTaskData record;
            record.TaskId = kind;
            s.SubTaskCallbackHandler(record);
        };
    };
    auto boss = std::make_shared<game::KillMetaBossSubTaskData>();
    boss->TaskId = SubTaskId::KillMetaBoss;
    boss->MetaBossType = game::MetaBossType{1};
    boss->Count = 5;
    auto otherBoss = std::make_shared<game::KillMetaBossSubTaskData>(*boss);
    otherBoss->MetaBossType = game::MetaBossType{2};
    struct Case {
        const char* name;
        std::shared_ptr<game::SubTaskData> record;
        bool gated;
        std::vector<Moment> own;
        std::vector<Moment> others;
    };
    // Sales and visits come from the order point, so a relayed record of the same kind must not
    // count as well. An Ingot order counts for the visitors but not for the dagger sale. The
    // target of 5 lies above the two counts a run makes, so clamping does not hide an extra one.
    const Case cases[] = {
        {"sell daggers", WorkshopTask(SubTaskId::SellProduct, WorkshopType::Dagger, 5), true,
         {[](auto&, game::OrderPoint& p) { p.AllOrdersCompleted().Raise(0, WorkshopType::Dagger); }},
         {[](auto&, game::OrderPoint& p) { p.AllOrdersCompleted().Raise(0, WorkshopType::Ingot); },
          relay(SubTaskId::SellProduct)}},
        {"serve visitors", Task(SubTaskId::ServiceCustomer, 5), true,
         {[](auto&, game::OrderPoint& p) { p.AllOrdersCompleted().Raise(0, WorkshopType::Ingot); }},
         {relay(SubTaskId::ServiceCustomer)}},
        {"tip jar", Task(SubTaskId::TakeTipJar, 5), true, {relay(SubTaskId::TakeTipJar)},
         {relay(SubTaskId::SellProduct)}},
        {"arena wins", Task(SubTaskId::KillMetaEnemy, 5), false, {relay(SubTaskId::KillMetaEnemy)},
         {relay(SubTaskId::TakeTipJar), relay(SubTaskId::KillMetaBoss)}},
        {"arena boss", boss, false,
         {[boss](game::LevelSubTaskService& s, game::OrderPoint&) { s.SubTaskCallbackHandler(*boss); }},
         {[otherBoss](game::LevelSubTaskService& s, game::OrderPoint&) { s.SubTaskCallbackHandler(*otherBoss); },
          relay(SubTaskId::KillMetaBoss), relay(SubTaskId::KillMetaEnemy)}},
    };
    for (const Case& c : cases) {
        for (const game::WorldState world : {game::WorldState::Core, game::WorldState::Event}) {
            game::GameExtensions::CurrentWorldState = world;
            // Entries bind by place, so progress left from the run before would otherwise be
            // picked up by this one.
            game::SaveLoadService::Storage().TaskData = {};
            game::DataScene scene;
            auto& point = engine.CreateObject("Counter").AddComponent<game::OrderPoint>();
            scene.OrderPoint.emplace_back(&point);
            // Second in the list, behind one that stays current until it is claimed.
            scene.LevelSubTasks = {Task(SubTaskId::ChangeForge, 1), c.record};
            game::SubTasksConcreteService concrete(scene, nullptr);
            game::LevelSubTaskService service(scene, concrete, Rewards(), engine);
            service.Initialize();
            const game::SubTask& task = *service.LevelSubTasks()[1];
            const bool counts = !c.gated || world == game::WorldState::Event;
            for (const Moment& m : c.own)
                m(service, point);
            for (const Moment& m : c.others)
                m(service, point);
            EXPECT_EQ(task.Value(), counts ? 1 : 0) << c.name << " not current, world " << static_cast<int>(world);
            // Claiming the first sub-task makes the tested one current, so its own moment now
            // counts whatever the gate: an ungated kind goes from 1 to 2, a gated one in the core
            // world from 0 to 1.
            service.LevelSubTasks()[0]->SetValue(1);
            service.CompleteSubTask();
            for (const Moment& m : c.own)
                m(service, point);
            EXPECT_EQ(task.Value(), counts ? 2 : 1) << c.name << " current, world " << static_cast<int>(world);
            service.Dispose();
        }
    }
}

// The relay beside an observer reports each of its moments with its record while it is enabled.
TEST_F(SubTasksTest, TheRelayReportsItsObserversMomentsWhileEnabled) {
    data.LevelSubTasks = {Task(SubTaskId::TakeTipJar, 5)};
    Start();
    Spot* spot = nullptr;
    game::SubTaskObserverWrapper* relay = nullptr;
    // The callback sets the path while the object is being put together; once Instantiate returns,
    // the relay already holds the record read from the game's resources.
    level.Instantiate("TipJar", [&](engine::GameObject& o) {
        spot = &o.AddComponent<Spot>();
        relay = &o.AddComponent<game::SubTaskObserverWrapper>();
        relay->SubTaskDataPath = "StaticData/SubTasks/TipJar";
    });
    ASSERT_TRUE(relay->Data());
    EXPECT_EQ(relay->Data()->TaskId, SubTaskId::TakeTipJar);
    spot->increased.Raise();
    EXPECT_EQ(At(0).Value(), 1);
    relay->SetEnabled(false);
    spot->increased.Raise();
    EXPECT_EQ(At(0).Value(), 1);
}

TEST_F(SubTasksTest, TheWorkshopKindsReadTheSavedLevelsWhenTheySubscribe) {
    auto& levels = game::SaveLoadService::Storage().WorkshopData.WorkshopsLevels;
    // Has to be written before Start, where the sub-tasks subscribe. Dagger's level 4 gives 4 of
    // 10 for the upgrade kind and meets the open kind's target of 1; Ingot has no level and reads
    // as 0. The third sub-task reaches Reward although it is not the current one.
    levels[WorkshopType::Dagger] = 4;
    data.LevelSubTasks = {WorkshopTask(SubTaskId::UpgradeForge, WorkshopType::Dagger, 10),
                          WorkshopTask(SubTaskId::UpgradeForge, WorkshopType::Ingot, 10),
                          WorkshopTask(SubTaskId::OpenForge, WorkshopType::Dagger, 1),
                          WorkshopTask(SubTaskId::OpenForge, WorkshopType::Ingot, 1)};
    Start();
    EXPECT_EQ(At(0).Value(), 4);
    EXPECT_EQ(At(1).Value(), 0) << "not built";
    EXPECT_EQ(At(2).State(), SubtaskState::Reward) << "already built";
    EXPECT_EQ(At(3).Value(), 0);
}

TEST_F(SubTasksTest, AClaimCounterPlacedFourthCountsTheFirstThreeClaims) {
    data.LevelSubTasks = {Task(SubTaskId::ServiceCustomer, 1), Task(SubTaskId::ServiceCustomer, 1),
                          Task(SubTaskId::ServiceCustomer, 1), Task(SubTaskId::SubtaskCompleted, 5)};
    Start();
    // The counter is fed by claims while it still waits in fourth place, so it stands at 3 of 5
    // once the third claim has made it current. A gate like the one for visitors would have
    // dropped the earlier claims.
    for (int i = 0; i < 3; ++i) {
        At(static_cast<size_t>(i)).SetValue(1);
        SubTasks().CompleteSubTask();
    }
    EXPECT_EQ(At(3).Value(), 3);
    EXPECT_EQ(SubTasks().CurrentSubTask(), &At(3));
}

}  // namespace
