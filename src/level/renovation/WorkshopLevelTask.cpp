/*
 * Compares the workshop's saved level with the task's value; a missing entry fails.
 */
#include "level/renovation/WorkshopLevelTask.h"

#include "infrastructure/save/SaveLoadService.h"

namespace game {

bool WorkshopLevelTask::Condition() const {
    const int* level = SaveLoadService::Storage().WorkshopData.WorkshopsLevels.Find(Workshop);
    return level && *level >= Value;
}

}  // namespace game
