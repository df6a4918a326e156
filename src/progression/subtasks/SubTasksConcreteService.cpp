/*
 * Builds the sub-task object for an id and hands it the scene data or service it listens to. The
 * objects keep references to these, and some to this service itself, so they must not outlive
 * them. The caller still has to bind, initialise and subscribe the result.
 */
#include "progression/subtasks/SubTasksConcreteService.h"

#include "progression/subtasks/SubTaskKinds.h"

namespace game {

std::unique_ptr<SubTask> SubTasksConcreteService::GetTask(SubTaskId id) {
    using namespace subtasks;
    switch (id) {
        case SubTaskId::UpgradeForge: return std::make_unique<UpgradeForgeSubTask>(dataScene_);
        // The battle data may be null outside battle scenes; the kinds that take it then skip
        // their subscription and keep their value.
        case SubTaskId::KillEnemies: return std::make_unique<KillEnemiesSubTask>(battleScene_, false);
        case SubTaskId::OpenForge: return std::make_unique<OpenForgeSubTask>(dataScene_);
        case SubTaskId::TakeTipJar: return std::make_unique<TipJarSubTask>(*this);
        case SubTaskId::SellProduct: return std::make_unique<SellProductTask>(dataScene_);
        case SubTaskId::ServiceCustomer: return std::make_unique<ServiceCustomerSubTask>(dataScene_);
        case SubTaskId::KillBoss: return std::make_unique<KillBossTask>(battleScene_);
        case SubTaskId::ChangeForge: return std::make_unique<ChangeForgeSubTask>();
        case SubTaskId::CompletedTarget: return std::make_unique<CompleteTargetTask>(battleScene_);
        case SubTaskId::KillMetaBoss: return std::make_unique<KillMetaBossTask>(*this);
        case SubTaskId::KillMetaEnemy: return std::make_unique<KillMetaEnemyTask>(*this);
        case SubTaskId::SubtaskCompleted:
            // The level service arrives through a setter after construction, so until then this
            // kind cannot be made and the caller gets null.
            if (levelSubTaskService_)
                return std::make_unique<CompleteSubtaskTask>(*levelSubTaskService_);
            return nullptr;
        default: return nullptr;
    }
}

}  // namespace game
