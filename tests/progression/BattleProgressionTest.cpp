/*
 * Checks the battle subtasks and the level requirements against enemies, targets and workshops
 * placed in a test battle. A subtask is bound to a saved slot and keeps a value that follows the
 * battle after it subscribes, while a requirement works out its condition from the world or the
 * save when asked. The tests change the battle, step frames where a death has to be taken in, and
 * then read the value or the condition again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "infrastructure/save/records/TaskData.h"
#include "level/BattleTestSupport.h"
#include "level/battle/Boss.h"
#include "level/workshops/DataWorkshop.h"
#include "level/battle/CustomerTarget.h"
#include "progression/renovation/LevelTaskWidget.h"
#include "progression/renovation/RequirementKinds.h"
#include "progression/subtasks/SubTaskData.h"
#include "progression/subtasks/SubTaskKinds.h"

namespace {

using game::SubTaskId;

// Gives Action an empty body so that the component can be created; the tests need just its
// completed flag.
struct Target : game::CustomerTarget {
    void Action(game::Customer&) override {}
};

// The battle kinds and the requirements that look at the level's enemies and targets.
class BattleProgressionTest : public battletest::BattleFixture {
protected:
    // Follows the order a task needs: a saved slot to bind to, then the record with its id and
    // count, and last the subscription. Each call appends its own slot and binds to that index, so
    // several tasks can share taskData. Extra arguments go to the task's constructor after the
    // battle.
    template <typename Kind, typename... Args>
    std::unique_ptr<Kind> Subscribed(SubTaskId id, int count, Args... args) {
        auto record = std::make_shared<game::SubTaskData>();
        record->TaskId = id;
        record->Count = count;
        auto task = std::make_unique<Kind>(&battle, args...);
        taskData.SubTaskPersistentDatas.emplace_back();
        task->Bind(taskData, taskData.SubTaskPersistentDatas.size() - 1);
        task->Init(record);
        task->Subscribe();
        return task;
    }
    game::CustomerTarget& AddTarget() {
        auto& target = engine.CreateObject("Target").AddComponent<Target>();
        // Targets are listed in the order they are added, so WarriorTargets[1] is the second one.
        battle.WarriorTargets.emplace_back(&target);
        return target;
    }
    // The damage is far above the 10 health the tests give, so one hit is enough.
    static void Kill(game::Enemy& enemy) { enemy.ApplyDamage(1e9, true); }
    template <typename T>
    T Requirement() {
        T task;
        // Requirements that search the loaded scenes need the engine; those of the event world are
        // made without it.
        task.World = &engine;
        return task;
    }

    game::TaskData taskData;
};

TEST_F(BattleProgressionTest, TheKillKindsCountTheDeadOfTheListAndABossOnlyOnce) {
    game::Boss& first = AddEnemy<game::Boss>("Boss1", {0, 0, 30}, 10);
    game::Boss& second = AddEnemy<game::Boss>("Boss2", {2, 0, 30}, 10);
    AddEnemy<game::Boss>("Boss3", {4, 0, 30}, 10);
    game::Enemy& plain = AddEnemy("Enemy", {6, 0, 30}, 10);
    Frames(2);
    Kill(first);
    Kill(second);
    Frames(2);
    // Made after two bosses died, as at a scene start.
    auto bosses = Subscribed<game::subtasks::KillBossTask>(SubTaskId::KillBoss, 3);
    // Bosses are enemies too, so the two earlier deaths count in both tasks. The plain enemy then
    // moves this one from 2 to 3 and leaves the boss task at 2.
    auto enemies = Subscribed<game::subtasks::KillEnemiesSubTask>(SubTaskId::KillEnemies, 4, false);
    EXPECT_EQ(bosses->Value(), 2);
    EXPECT_EQ(enemies->Value(), 2);
    Kill(plain);
    Frames(2);
    EXPECT_EQ(bosses->Value(), 2);
    EXPECT_EQ(enemies->Value(), 3);
    // Hits a boss that is already dead, which must not count as another death.
    Kill(first);
    Frames(2);
    EXPECT_EQ(bosses->Value(), 2) << "a dead boss is never counted twice";
}

TEST_F(BattleProgressionTest, TheTargetKindCountsTheCompletedTargets) {
    game::CustomerTarget& first = AddTarget();
    AddTarget();
    // Completed before the task exists, so the count has to come from the flag and not from a
    // notification.
    first.SetIsCompleted(true);
    auto task = Subscribed<game::subtasks::CompleteTargetTask>(SubTaskId::CompletedTarget, 2);
    EXPECT_EQ(task->Value(), 1);
    // No frame is stepped here: the value rises during the call itself, and reaching the count of
    // 2 turns the state to Reward.
    battle.WarriorTargets[1]->SetIsCompleted(true);
    EXPECT_EQ(task->Value(), 2);
    EXPECT_EQ(task->State(), game::SubtaskState::Reward);
}

TEST_F(BattleProgressionTest, TheLevelRequirementsReadTheLoadedScenes) {
    const auto boss = Requirement<game::KillLevelBossTask>();
    const auto all = Requirement<game::KillLevelEnemiesTask>();
    const auto transformation = Requirement<game::TransformationCompleteTask>();
    // With nothing to kill the two kill requirements are met, while the transformation one needs
    // at least one target.
    EXPECT_TRUE(boss.Condition()) << "no boss";
    EXPECT_TRUE(all.Condition()) << "no enemy";
    EXPECT_FALSE(transformation.Condition()) << "no target";

    game::Boss& chief = AddEnemy<game::Boss>("Boss", {0, 0, 30}, 10);
    game::Enemy& plain = AddEnemy("Enemy", {2, 0, 30}, 10);
    Frames(2);
    EXPECT_FALSE(boss.Condition());
    Kill(chief);
    Frames(2);
    EXPECT_TRUE(boss.Condition());
    // The boss requirement looks at bosses alone; the plain enemy still holds back the one for all
    // enemies.
    EXPECT_FALSE(all.Condition());
    Kill(plain);
    Frames(2);
    EXPECT_TRUE(all.Condition());

    // An enemy the save knows nothing of is alive.
    Storage().OtherData.Enemies = {};
    // Deaths are looked up in the save and not on the objects, so emptying that record turns both
    // conditions back although both enemies were killed.
    EXPECT_FALSE(boss.Condition());
    EXPECT_FALSE(all.Condition());

    game::CustomerTarget& target = AddTarget();
    EXPECT_FALSE(transformation.Condition());
    target.SetIsCompleted(true);
    EXPECT_TRUE(transformation.Condition());
}

TEST_F(BattleProgressionTest, TheEventRequirementsReadTheEventWorldWhateverTheCurrentWorld) {
    auto& event = game::SaveLoadService::EventStorage();
    // Level 12 would satisfy the required 10 if the main world were read by mistake.
    Storage().WorkshopData.WorkshopsLevels[game::WorkshopType::Rune_Dagger] = 12;
    game::WorkshopLevelTask raised;
    raised._workshopType = game::WorkshopType::Rune_Dagger;
    raised._level = 10;
    raised._description = "{value}: raise {value}";
    // Both placeholders are replaced, and the workshop's name is shown with a space for its
    // underscore.
    EXPECT_EQ(raised.Description(), "Rune Dagger 10: raise Rune Dagger 10");
    game::WorkshopOpenTask open;
    open._workshopType = game::WorkshopType::Rune_Dagger;
    EXPECT_FALSE(raised.Condition()) << "the main world's level does not count";
    EXPECT_FALSE(open.Condition());
    // Level 9 is enough to count as open but one short of the required 10, which is itself enough.
    event.WorkshopData.WorkshopsLevels[game::WorkshopType::Rune_Dagger] = 9;
    EXPECT_FALSE(raised.Condition());
    EXPECT_TRUE(open.Condition());
    event.WorkshopData.WorkshopsLevels[game::WorkshopType::Rune_Dagger] = 10;
    EXPECT_TRUE(raised.Condition());

    game::KillBossTask bosses;
    bosses._num = 2;
    game::KillEnemiesTask enemies;
    enemies._count = 3;
    // Three kills, two of them bosses, meet both counts exactly. Removing the last one, a boss,
    // leaves two kills and one boss, so both requirements fail.
    for (const bool isBoss : {true, false, true}) {
        game::EnemyPersistentData killed;
        killed.IsBoss = isBoss;
        event.EventData.KilledEnemies.push_back(killed);
    }
    EXPECT_TRUE(bosses.Condition());
    EXPECT_TRUE(enemies.Condition());
    event.EventData.KilledEnemies.pop_back();
    EXPECT_FALSE(bosses.Condition());
    EXPECT_FALSE(enemies.Condition());
}

TEST_F(BattleProgressionTest, EveryWorkshopAtItsLastStarMeetsTheUpgradeRequirement) {
    auto upgrades = Requirement<game::WorkshopsUpgradeTask>();
    BuildDagger();
    const game::DataWorkshop* dagger = data.WorkShopBase[0]->DataWorkshop();
    ASSERT_NE(dagger, nullptr);
    // Taken from the workshop's own data, so the test holds for whatever number of stars the
    // content gives it.
    const int last = dagger->GetMaxStarsCount();
    upgrades._description = "at {value}";
    EXPECT_EQ(upgrades.Description(), "at " + std::to_string(last));
    // Being built is not enough; the saved level has to reach the last star.
    EXPECT_FALSE(upgrades.Condition());
    Storage().WorkshopData.WorkshopsLevels[game::WorkshopType::Dagger] = last;
    EXPECT_TRUE(upgrades.Condition());
}

TEST_F(BattleProgressionTest, ARequirementLineIsABulletAndTheTextColouredByWhetherItIsMet) {
    auto& line = engine.CreateObject("Line").AddComponent<game::LevelTaskWidget>();
    // Init writes to the text and the icon, so both have to be set before it.
    line.TextMesh = &engine.CreateObject("Text", &line.GetGameObject()).AddComponent<engine::Text>();
    line.CheckIcon = &engine.CreateObject("Check", &line.GetGameObject());
    line.EnabledColor = engine::Color(0, 1, 0, 1);
    auto boss = Requirement<game::KillLevelBossTask>();
    boss._description = "Defeat the boss";
    // The level has no boss, which counts as met, so the line takes the enabled colour and shows
    // its check icon.
    line.Init(boss);
    EXPECT_EQ(line.TextMesh->GetText(), "\u25CFDefeat the boss");
    EXPECT_EQ(line.TextMesh->GetColor(), line.EnabledColor);
    EXPECT_TRUE(line.CheckIcon->ActiveSelf());
}

}  // namespace
