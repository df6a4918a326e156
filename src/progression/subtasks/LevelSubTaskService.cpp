#include "progression/subtasks/LevelSubTaskService.h"

#include <fmt/format.h>

#include "engine/core/Console.h"
#include "engine/data/Enum.h"
#include "engine/input/Input.h"
#include "engine/runtime/Engine.h"
#include "infrastructure/save/SaveLoadService.h"
#include "infrastructure/scenes/DataScene.h"
#include "online/leaderboard/LeaderboardTaskEvents.h"
#include "progression/rewards/RewardService.h"
#include "progression/subtasks/SubTask.h"
#include "progression/subtasks/SubTaskData.h"
#include "progression/subtasks/SubTasksConcreteService.h"

namespace game {

LevelSubTaskService::LevelSubTaskService(DataScene& dataScene, SubTasksConcreteService& concreteService,
                                         RewardService& rewardService, engine::Engine& engine)
    : dataScene_(dataScene),
      concreteService_(concreteService),
      rewardService_(rewardService),
      engine_(engine),
      taskData_(SaveLoadService::Storage().TaskData) {
    concreteService_.SetLevelSubTaskService(*this);
}

LevelSubTaskService::~LevelSubTaskService() = default;

void LevelSubTaskService::Initialize() {
    const auto& list = dataScene_.LevelSubTasks;
    if (list.empty())
        return;
    auto& saved = taskData_.SubTaskPersistentDatas;
    if (saved.size() < list.size())
        saved.resize(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        const auto& record = list[i];
        std::unique_ptr<SubTask> task = record ? concreteService_.GetTask(record->TaskId) : nullptr;
        if (!task) {
            engine::Console::LogError(fmt::format("LevelSubTaskService: the sub-task {} of the list has no kind{}", i,
                                                  record ? " for " + engine::EnumToString(record->TaskId) : ""));
            continue;
        }
        task->Id = static_cast<int>(i);
        task->Bind(taskData_, i);
        task->Init(record);
        task->Subscribe();
        levelSubTasks_.push_back(std::move(task));
    }
    currentSubTask_ = FirstOpen();
    if (currentSubTask_)
        currentSubTask_->IsCurrentTask = true;
}

void LevelSubTaskService::Tick() {
    if (currentSubTask_ && engine_.GetInput().GetKeyUp(engine::KeyCode::P))
        currentSubTask_->SetValue(currentSubTask_->Value() + 1);
}

void LevelSubTaskService::Dispose() {
    for (const auto& task : levelSubTasks_)
        task->Unsubscribe();
}

SubTask* LevelSubTaskService::FirstOpen() const {
    for (const auto& task : levelSubTasks_) {
        if (task->State() != SubtaskState::Complete)
            return task.get();
    }
    return nullptr;
}

void LevelSubTaskService::CompleteSubTask() {
    if (currentSubTask_)
        Claim(*currentSubTask_, true);
}

void LevelSubTaskService::CompleteSubTask(SubTask& task) {
    Claim(task, false);
}

void LevelSubTaskService::Claim(SubTask& task, bool flagNext) {
    task.Complete();
    rewardService_.GetReward(task.Data() ? task.Data()->Reward : nullptr);
    currentSubTask_ = FirstOpen();
    if (currentSubTask_ && flagNext)
        currentSubTask_->IsCurrentTask = true;
    completed_.Raise(task);
    LeaderboardTaskEvents::UpdateTask(SubTaskId::SubtaskCompleted, kClaimScore);
}

void LevelSubTaskService::SubTaskCallbackHandler(const SubTaskData& data) {
    concreteService_.SubTaskCallbackHandler(data);
}

}  // namespace game
