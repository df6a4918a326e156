#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "infrastructure/enums/SubTaskId.h"

namespace game {

class LevelSubTaskService;
class SubTask;
class SubTaskData;
struct BattleEventDataScene;
struct DataScene;

// Makes the sub-task kind of each id and relays the scene's observer callbacks to the kinds that
// hear them.
class SubTasksConcreteService {
public:
    // The battle scene's data only in battle scenes.
    SubTasksConcreteService(DataScene& dataScene, BattleEventDataScene* battleScene)
        : dataScene_(dataScene), battleScene_(battleScene) {}

    // The two services refer to each other.
    void SetLevelSubTaskService(LevelSubTaskService& service) { levelSubTaskService_ = &service; }

    // A new, unbound sub-task for the kinds 1 to 12; none for any other id.
    std::unique_ptr<SubTask> GetTask(SubTaskId id);
    void SubTaskCallbackHandler(const SubTaskData& data) { subTaskCallback_.Raise(data); }
    engine::Event<const SubTaskData&>& SubTaskCallback() { return subTaskCallback_; }

private:
    DataScene& dataScene_;
    BattleEventDataScene* battleScene_;
    LevelSubTaskService* levelSubTaskService_ = nullptr;
    engine::Event<const SubTaskData&> subTaskCallback_;
};

}  // namespace game
