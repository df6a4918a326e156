#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Lifecycle.h"

namespace engine {
class Engine;
}

namespace game {

class EventService;
class RewardService;
class SubTask;
class SubTaskData;
class SubTasksConcreteService;
struct DataScene;
struct TaskData;

// The level's sub-tasks bound to their saved progress, the current one and its claim.
class LevelSubTaskService : public engine::IInitializable, public engine::ITickable, public engine::IDisposable {
public:
    static constexpr double kClaimScore = 50;

    // Without an event service an event scene runs its own list like a main level.
    LevelSubTaskService(DataScene& dataScene, SubTasksConcreteService& concreteService, RewardService& rewardService,
                        engine::Engine& engine, EventService* eventService = nullptr);
    ~LevelSubTaskService() override;

    // Binds the list to the saved entries (a saved list shorter than the list gets new entries
    // appended; a longer one is kept), subscribes every sub-task and sets the current one.
    void Initialize() override;
    // The debug key P adds one to the current sub-task.
    void Tick() override;
    void Dispose() override;

    SubTask* CurrentSubTask() const { return currentSubTask_; }
    const std::vector<std::unique_ptr<SubTask>>& LevelSubTasks() const { return levelSubTasks_; }
    // In an event world, every task of every level of the event, in the event's order, not
    // counting; empty elsewhere.
    const std::vector<std::unique_ptr<SubTask>>& AllSubtasks() const { return allSubtasks_; }

    // Claims the current sub-task; nothing without one.
    void CompleteSubTask();
    // Claims the given sub-task; the new current one is not flagged.
    void CompleteSubTask(SubTask& task);
    void SubTaskCallbackHandler(const SubTaskData& data);

    engine::Event<SubTask&>& Completed() { return completed_; }

private:
    void Claim(SubTask& task, bool flagNext);
    // Binds the event's tasks; the saved position of the level's first task.
    size_t BindEventTasks();
    SubTask* FirstOpen() const;

    DataScene& dataScene_;
    SubTasksConcreteService& concreteService_;
    RewardService& rewardService_;
    engine::Engine& engine_;
    TaskData& taskData_;
    EventService* eventService_;
    std::vector<std::unique_ptr<SubTask>> levelSubTasks_;
    std::vector<std::unique_ptr<SubTask>> allSubtasks_;
    SubTask* currentSubTask_ = nullptr;
    engine::Event<SubTask&> completed_;
};

}  // namespace game
