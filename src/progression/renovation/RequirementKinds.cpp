/*
 * Evaluates renovation requirements and the values their texts show. One group reads the event
 * save, counting kills or looking up a workshop's level; the other searches the loaded scenes
 * through World, which may be null.
 */
#include "progression/renovation/RequirementKinds.h"

#include <algorithm>

#include "engine/data/Enum.h"
#include "engine/runtime/Engine.h"
#include "infrastructure/save/SaveLoadService.h"
#include "level/battle/Boss.h"
#include "level/battle/CustomerTarget.h"
#include "level/battle/Enemy.h"
#include "level/workshops/DataWorkshop.h"
#include "level/workshops/WorkShopCreator.h"

namespace game {

namespace {

const EventData& EventWorld() {
    return SaveLoadService::EventStorage().EventData;
}

// Null when the type has no entry, which the tasks below read as a workshop not built.
const int* EventLevel(WorkshopType type) {
    return SaveLoadService::EventStorage().WorkshopData.WorkshopsLevels.Find(type);
}

bool IsDead(const Enemy& enemy) {
    const EnemyPersistentData* saved = enemy.PersistentData();
    return saved && saved->Hp <= 0;
}

}  // namespace

bool KillBossTask::Condition() const {
    const auto& killed = EventWorld().KilledEnemies;
    const auto bosses = std::count_if(killed.begin(), killed.end(), [](const auto& e) { return e.IsBoss; });
    return bosses >= _num;
}

bool KillEnemiesTask::Condition() const {
    return static_cast<int>(EventWorld().KilledEnemies.size()) >= _count;
}

std::string WorkshopLevelTask::_value() const {
    return engine::EnumDisplayName(_workshopType) + " " + std::to_string(_level);
}

bool WorkshopLevelTask::Condition() const {
    const int* level = EventLevel(_workshopType);
    // A missing entry fails whatever _level is; with _level 3, a stored 2 fails and a stored 3
    // passes.
    return level && *level >= _level;
}

std::string WorkshopOpenTask::_value() const {
    return engine::EnumDisplayName(_workshopType);
}

bool WorkshopOpenTask::Condition() const {
    return EventLevel(_workshopType) != nullptr;
}

bool KillLevelBossTask::Condition() const {
    // A null World gives the same answer as a scene without a boss: met.
    const Boss* boss = World ? World->FindObjectOfType<Boss>() : nullptr;
    return !boss || IsDead(*boss);
}

bool KillLevelEnemiesTask::Condition() const {
    // Met without scenes, matching all_of, which is true for an empty list.
    if (!World)
        return true;
    const auto enemies = World->FindObjectsOfType<Enemy>();
    return std::all_of(enemies.begin(), enemies.end(), [](const Enemy* e) { return IsDead(*e); });
}

bool TransformationCompleteTask::Condition() const {
    const CustomerTarget* target = World ? World->FindObjectOfType<CustomerTarget>() : nullptr;
    return target && target->IsCompleted();
}

std::string WorkshopsUpgradeTask::_value() const {
    // The text takes its number from the first spot found, while Condition goes through all of
    // them.
    const WorkShopCreator* spot = World ? World->FindObjectOfType<WorkShopCreator>() : nullptr;
    const DataWorkshop* record = spot ? spot->DataWorkshop() : nullptr;
    return record ? std::to_string(record->GetMaxStarsCount()) : StoredValue;
}

bool WorkshopsUpgradeTask::Condition() const {
    if (!World)
        return false;
    for (const WorkShopCreator* spot : World->FindObjectsOfType<WorkShopCreator>()) {
        const DataWorkshop* record = spot->DataWorkshop();
        // One spot without a record, or below its maximum, fails the whole requirement; a world
        // with no spots leaves it met.
        if (!record || record->Level() < record->GetMaxStarsCount())
            return false;
    }
    return true;
}

}  // namespace game
