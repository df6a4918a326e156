/*
 * Gives a sub-task its value and state on top of the saved list. The entry is looked up afresh by
 * each call, so a resized list leaves no stale reference behind. Increase goes through SetValue,
 * while Complete sets the state without raising the event.
 */
#include "progression/subtasks/SubTask.h"

#include <algorithm>

#include "infrastructure/save/records/TaskData.h"
#include "infrastructure/shared/GameExtensions.h"
#include "progression/subtasks/SubTaskData.h"

namespace game {

void SubTask::Bind(TaskData& taskData, size_t index) {
    taskData_ = &taskData;
    index_ = index;
}

SubTaskPersistentData& SubTask::Persistent() const {
    if (taskData_ && index_ < taskData_->SubTaskPersistentDatas.size())
        return taskData_->SubTaskPersistentDatas[index_];
    return own_;
}

int SubTask::Count() const {
    return data_ ? data_->Count : 0;
}

void SubTask::SetValue(int value) {
    SubTaskPersistentData& saved = Persistent();
    // The upper bound never drops below 0, because std::clamp needs its bounds in order.
    saved.Value = std::clamp(value, 0, std::max(Count(), 0));
    // Only Progress moves on here, so a later, lower value cannot take Reward back.
    if (saved.Value >= Count() && saved.State == SubtaskState::Progress)
        saved.State = SubtaskState::Reward;
    changed_.Raise(saved.Value);
}

void SubTask::Increase(SubTaskId id) {
    if (data_ && id == data_->TaskId && Value() < Count())
        SetValue(Value() + 1);
}

void SubTask::Complete() {
    IsCurrentTask = false;
    Persistent().State = SubtaskState::Complete;
}

bool SubTask::Counts() const {
    return IsCurrentTask || GameExtensions::CurrentWorldState == WorldState::Event;
}

}  // namespace game
