/*
 * Creates the level's sub-tasks from the scene's list, ties each to a slot of saved progress and
 * tracks which one is current. Initialize binds the event's tasks first, because they decide the
 * slot where the level's own list begins. A claim completes a task, pays its reward and picks the
 * next open one before listeners are told. Dispose ends the subscriptions that Initialize made.
 */
#include "progression/subtasks/LevelSubTaskService.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Console.h"
#include "engine/data/Enum.h"
#include "engine/input/Input.h"
#include "engine/runtime/Engine.h"
#include "infrastructure/save/SaveLoadService.h"
#include "infrastructure/scenes/DataScene.h"
#include "online/leaderboard/LeaderboardTaskEvents.h"
#include "progression/events/DataEvent.h"
#include "progression/events/EventService.h"
#include "progression/rewards/RewardService.h"
#include "progression/subtasks/SubTask.h"
#include "progression/subtasks/SubTaskData.h"
#include "progression/subtasks/SubTasksConcreteService.h"

namespace game {

LevelSubTaskService::LevelSubTaskService(DataScene& dataScene, SubTasksConcreteService& concreteService,
                                         RewardService& rewardService, engine::Engine& engine,
                                         EventService* eventService)
    : dataScene_(dataScene),
      concreteService_(concreteService),
      rewardService_(rewardService),
      engine_(engine),
      taskData_(SaveLoadService::Storage().TaskData),
      eventService_(eventService) {
    concreteService_.SetLevelSubTaskService(*this);
}

LevelSubTaskService::~LevelSubTaskService() = default;

size_t LevelSubTaskService::BindEventTasks() {
    const DataEvent* event = eventService_ ? eventService_->DataEvent() : nullptr;
    if (dataScene_.EventType == GameEventType::None || !event)
        return 0;
    const auto flat = event->GetTasksData();
    auto& saved = taskData_.SubTaskPersistentDatas;
    // The list grows before the loop so that each index passed to Bind already has an entry.
    if (saved.size() < flat.size())
        saved.resize(flat.size());
    for (size_t i = 0; i < flat.size(); ++i) {
        std::unique_ptr<SubTask> task = flat[i] ? concreteService_.GetTask(flat[i]->TaskId) : nullptr;
        // A skipped record still keeps slot i, so the tasks after it stay on their own saved
        // entries.
        if (!task)
            continue;
        task->Id = static_cast<int>(i);
        task->Bind(taskData_, i);
        task->Init(flat[i]);
        allSubtasks_.push_back(std::move(task));
    }
    // A level beyond the event's lists plays the scene's own list, after every saved entry of the
    // event, so it shares none of them.
    const LevelType level = SaveLoadService::Storage().GeneralData->EventLevel;
    // Level values below 1 count as 1 in this comparison, while LevelOffset receives the level
    // unchanged. With three lists, level 3 uses its offset and level 4 gets flat.size().
    const auto number = static_cast<size_t>(std::max(1, static_cast<int>(level)));
    return number <= event->DataEventTasks.size() ? event->LevelOffset(level) : flat.size();
}

void LevelSubTaskService::Initialize() {
    const size_t offset = BindEventTasks();
    const auto& list = dataScene_.LevelSubTasks;
    // Without a scene list there is no current sub-task, though event tasks bound above remain in
    // allSubtasks_.
    if (list.empty())
        return;
    auto& saved = taskData_.SubTaskPersistentDatas;
    if (saved.size() < offset + list.size())
        saved.resize(offset + list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        const auto& record = list[i];
        std::unique_ptr<SubTask> task = record ? concreteService_.GetTask(record->TaskId) : nullptr;
        if (!task) {
            engine::Console::LogError(fmt::format("LevelSubTaskService: the sub-task {} of the list has no kind{}", i,
                                                  record ? " for " + engine::EnumToString(record->TaskId) : ""));
            continue;
        }
        task->Id = static_cast<int>(i);
        // Id is the position in the scene's list, while the saved slot adds the offset: with
        // offset 5, entry 2 has Id 2 and slot 7.
        task->Bind(taskData_, offset + i);
        task->Init(record);
        task->Subscribe();
        levelSubTasks_.push_back(std::move(task));
    }
    // Chosen after the loop, since FirstOpen searches the finished list in order.
    currentSubTask_ = FirstOpen();
    if (currentSubTask_)
        currentSubTask_->IsCurrentTask = true;
}

void LevelSubTaskService::Tick() {
    if (currentSubTask_ && engine_.GetInput().GetKeyUp(engine::KeyCode::P))
        currentSubTask_->SetValue(currentSubTask_->Value() + 1);
}

void LevelSubTaskService::Dispose() {
    // Tasks in allSubtasks_ were not subscribed by this class, so they are left out here.
    for (const auto& task : levelSubTasks_)
        task->Unsubscribe();
}

// Null when the list is empty or all its tasks are complete.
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
    // Completion comes before FirstOpen, which passes over a task only once its state is Complete.
    task.Complete();
    // A task without data hands over a null reward, which pays nothing but still raises the reward
    // event.
    rewardService_.GetReward(task.Data() ? task.Data()->Reward : nullptr);
    currentSubTask_ = FirstOpen();
    if (currentSubTask_ && flagNext)
        currentSubTask_->IsCurrentTask = true;
    // Listeners run after the switch, so CurrentSubTask() already gives them the next task, or
    // null after the last one.
    completed_.Raise(task);
    LeaderboardTaskEvents::UpdateTask(SubTaskId::SubtaskCompleted, kClaimScore);
}

void LevelSubTaskService::SubTaskCallbackHandler(const SubTaskData& data) {
    concreteService_.SubTaskCallbackHandler(data);
}

}  // namespace game
