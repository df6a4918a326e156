#pragma once

#include "engine/data/Enum.h"

namespace game {

// The counter kind of sub-tasks and league tasks.
// clang-format off
#define ANVIL_SUB_TASK_ID(X) \
    X(None, 0) X(UpgradeForge) X(KillEnemies) X(OpenForge) X(TakeTipJar) X(SellProduct) \
    X(ServiceCustomer) X(KillBoss) X(ChangeForge) X(CompletedTarget) X(KillMetaBoss) \
    X(KillMetaEnemy) X(SubtaskCompleted) X(CompleteEvent) X(CraftingItems) X(CompleteCore)
ANVIL_ENUM(SubTaskId, ANVIL_SUB_TASK_ID)
// clang-format on

}  // namespace game
