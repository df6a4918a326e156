/*
 * Turns events of the scene, the battle and the sub-task services into sub-task progress. Some
 * kinds work out their whole value again from current state and pass it to SetValue, so a repeated
 * event counts nothing twice; the others add one per matching event through Increase. Init has to
 * run before Subscribe, because the typed record it picks out decides what is heard or counted.
 * The handlers capture the sub-task itself, so Unsubscribe must drop them before it goes away.
 */
#include "progression/subtasks/SubTaskKinds.h"

#include "infrastructure/save/SaveLoadService.h"
#include "infrastructure/scenes/DataScene.h"
#include "level/battle/BattleEventDataScene.h"
#include "level/battle/Boss.h"
#include "level/battle/CustomerTarget.h"
#include "level/battle/Enemy.h"
#include "level/orders/OrderPoint.h"
#include "level/workshops/DataWorkshop.h"
#include "level/workshops/WorkShopCreator.h"
#include "progression/subtasks/LevelSubTaskService.h"
#include "progression/subtasks/SubTaskData.h"
#include "progression/subtasks/SubTasksConcreteService.h"

namespace game::subtasks {

namespace {

// An entry in the saved levels means built, whatever level it holds.
bool IsBuilt(WorkshopType type) {
    return SaveLoadService::Storage().WorkshopData.WorkshopsLevels.Find(type) != nullptr;
}

// An enemy without a saved record has not been hit yet: it is alive.
bool IsDead(const Enemy& enemy) {
    const EnemyPersistentData* saved = enemy.PersistentData();
    return saved && saved->Hp <= 0;
}

}  // namespace

void UpgradeForgeSubTask::Init(std::shared_ptr<const SubTaskData> data) {
    // The cast comes before the move, which empties the argument. The raw pointer stays valid
    // because the base keeps the shared record; a record of another type gives null.
    workshop_ = dynamic_cast<const WorkshopSubTaskData*>(data.get());
    SubTask::Init(std::move(data));
}

void UpgradeForgeSubTask::Subscribe() {
    if (!workshop_)
        return;
    const WorkshopType type = workshop_->WorkshopType;
    for (const auto& handle : scene_.WorkShopBase) {
        WorkShopCreator* spot = handle.Get();
        const DataWorkshop* record = spot ? spot->DataWorkshop() : nullptr;
        if (!record || record->Type != type)
            continue;
        // Both events read the level again instead of adding one. SetValue clamps it: level 7 with
        // a target of 5 is stored as 5.
        auto update = [this, record] { SetValue(record->Level()); };
        subscriptions_ += spot->Created().Subscribe([update](WorkshopType) { update(); });
        subscriptions_ += record->Upgraded().Subscribe([update](WorkshopType) { update(); });
    }
    // The starting value comes from the save, so it is right even when no spot in the scene
    // matches.
    const int* level = SaveLoadService::Storage().WorkshopData.WorkshopsLevels.Find(type);
    SetValue(level ? *level : 0);
}

void UpgradeForgeSubTask::Unsubscribe() {
    subscriptions_.Clear();
    // Subscribing again does nothing until Init has set the record once more.
    workshop_ = nullptr;
}

void KillEnemiesSubTask::Subscribe() {
    if (!battle_)
        return;
    for (const auto& handle : battle_->Enemies) {
        if (Enemy* enemy = handle.Get())
            subscriptions_ += enemy->Died().Subscribe([this](Enemy&) { Recount(); });
    }
    // Counts the enemies that died before this subscription.
    Recount();
}

void KillEnemiesSubTask::Unsubscribe() {
    subscriptions_.Clear();
}

// Needs a battle: Subscribe returns early without one, so neither it nor a handler gets here with
// null.
void KillEnemiesSubTask::Recount() {
    int dead = 0;
    for (const auto& handle : battle_->Enemies) {
        const Enemy* enemy = handle.Get();
        if (enemy && (!bossesOnly_ || dynamic_cast<const Boss*>(enemy)) && IsDead(*enemy))
            ++dead;
    }
    SetValue(dead);
}

void OpenForgeSubTask::Init(std::shared_ptr<const SubTaskData> data) {
    workshop_ = dynamic_cast<const WorkshopSubTaskData*>(data.get());
    SubTask::Init(std::move(data));
}

void OpenForgeSubTask::Subscribe() {
    for (const auto& handle : scene_.WorkShopBase) {
        if (WorkShopCreator* spot = handle.Get())
            subscriptions_ += spot->Created().Subscribe([this](WorkshopType) { Check(); });
    }
    Check();
}

void OpenForgeSubTask::Unsubscribe() {
    subscriptions_.Clear();
}

void OpenForgeSubTask::Check() {
    // Increase stops at the target, so with a target of 1 further checks change nothing once the
    // first has counted.
    if (workshop_ && IsBuilt(workshop_->WorkshopType))
        Increase(SubTaskId::OpenForge);
}

void TipJarSubTask::Subscribe() {
    subscription_ = factory_.SubTaskCallback().Subscribe([this](const SubTaskData& relayed) {
        // The relay carries records of every observer. Increase compares the relayed kind with
        // this sub-task's own, so the others fall through.
        if (Counts())
            Increase(relayed.TaskId);
    });
}

void OrdersSubTask::Init(std::shared_ptr<const SubTaskData> data) {
    workshop_ = dynamic_cast<const WorkshopSubTaskData*>(data.get());
    SubTask::Init(std::move(data));
}

void OrdersSubTask::Subscribe() {
    // Increase ignores an id that differs from the record's kind, so the id has to follow the
    // mode.
    const SubTaskId kind = sameProductOnly_ ? SubTaskId::SellProduct : SubTaskId::ServiceCustomer;
    for (const auto& handle : scene_.OrderPoint) {
        auto* point = dynamic_cast<OrderPoint*>(handle.Get());
        if (!point)
            continue;
        subscriptions_ += point->AllOrdersCompleted().Subscribe([this, kind](int, WorkshopType type) {
            if (!Counts())
                return;
            // Without a workshop record no product can match, so nothing counts in this mode.
            if (sameProductOnly_ && (!workshop_ || workshop_->WorkshopType != type))
                return;
            Increase(kind);
        });
    }
}

void CompleteTargetTask::Subscribe() {
    if (!battle_)
        return;
    for (const auto& handle : battle_->WarriorTargets) {
        if (CustomerTarget* target = handle.Get())
            subscriptions_ += target->Completed().Subscribe([this](CustomerTarget&) { Recount(); });
    }
    Recount();
}

// Counts from zero each time, so a target that was completed before Subscribe is included and none
// is added twice.
void CompleteTargetTask::Recount() {
    int completed = 0;
    for (const auto& handle : battle_->WarriorTargets) {
        if (const CustomerTarget* target = handle.Get(); target && target->IsCompleted())
            ++completed;
    }
    SetValue(completed);
}

void KillMetaTask::Init(std::shared_ptr<const SubTaskData> data) {
    typed_ = dynamic_cast<const KillMetaBossSubTaskData*>(data.get());
    SubTask::Init(std::move(data));
}

void KillMetaTask::Subscribe() {
    subscription_ = factory_.SubTaskCallback().Subscribe([this](const SubTaskData& relayed) {
        // The two modes match differently: any enemy goes by the relayed kind alone, a boss by the
        // boss type in both records. A relayed record that is not a boss record is ignored.
        if (!boss_) {
            if (relayed.TaskId == SubTaskId::KillMetaEnemy)
                Increase(SubTaskId::KillMetaEnemy);
            return;
        }
        const auto* boss = dynamic_cast<const KillMetaBossSubTaskData*>(&relayed);
        if (boss && typed_ && boss->MetaBossType == typed_->MetaBossType)
            Increase(SubTaskId::KillMetaBoss);
    });
}

void CompleteSubtaskTask::Subscribe() {
    // Which sub-task was claimed does not matter; each claim adds one until the target is reached.
    subscription_ = service_.Completed().Subscribe([this](SubTask&) { Increase(SubTaskId::SubtaskCompleted); });
}

}  // namespace game::subtasks
