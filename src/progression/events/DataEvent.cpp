/*
 * Answers questions about one event's tasks and rewards, and compares the event with the save.
 * GetTasksData joins the per-level lists into one, and the reward, completion and offset methods
 * rest on that order. The sub-task records must be resolved before Enable, which stores the reward
 * sums that Counts returns.
 */
#include "progression/events/DataEvent.h"

#include <algorithm>

#include "infrastructure/save/SaveLoadService.h"
#include "progression/rewards/DataReward.h"
#include "progression/subtasks/SubTaskData.h"

namespace game {

// Clearing first lets Enable run again without doubling the sums. Two rewards of one kind with
// counts 10 and 15 end as a single entry of 25.
void DataEvent::Enable() {
    counts_.Clear();
    for (const auto& reward : GetRewards())
        counts_[reward->Type()] += reward->Count();
}

std::vector<std::shared_ptr<DataReward>> DataEvent::GetRewards() const {
    std::vector<std::shared_ptr<DataReward>> out;
    for (const auto& task : GetTasksData()) {
        if (task && task->Reward)
            out.push_back(task->Reward);
    }
    return out;
}

std::vector<std::shared_ptr<DataReward>> DataEvent::GetRewardsDistinct() const {
    std::vector<std::shared_ptr<DataReward>> out;
    for (const auto& reward : GetRewards()) {
        const CurrencyType type = reward->Type();
        if (type == CurrencyType::Gold)
            continue;
        // The earliest reward of a kind stays and keeps its own count; the sum over the kind is in
        // Counts.
        const bool seen =
            std::any_of(out.begin(), out.end(), [type](const auto& r) { return r->Type() == type; });
        if (!seen)
            out.push_back(reward);
    }
    return out;
}

// Null entries are kept, since dropping one would shift the later tasks against their saved
// entries.
std::vector<std::shared_ptr<const SubTaskData>> DataEvent::GetTasksData() const {
    std::vector<std::shared_ptr<const SubTaskData>> out;
    for (const LevelSubTasks& level : DataEventTasks)
        out.insert(out.end(), level.SubTasks.begin(), level.SubTasks.end());
    return out;
}

std::vector<std::shared_ptr<const SubTaskData>> DataEvent::CompleteTasksData() const {
    const auto& saved = SaveLoadService::EventStorage().TaskData.SubTaskPersistentDatas;
    const auto tasks = GetTasksData();
    std::vector<std::shared_ptr<const SubTaskData>> out;
    // Task and saved entry are paired by position alone, and the loop ends with the shorter list,
    // so a task without a saved entry is not complete.
    for (size_t i = 0; i < tasks.size() && i < saved.size(); ++i) {
        if (saved[i].State == SubtaskState::Complete)
            out.push_back(tasks[i]);
    }
    return out;
}

bool DataEvent::IsActive() const {
    return SaveLoadService::Storage().GeneralData->CurrentEvent == Type;
}

bool DataEvent::IsOpened() const {
    const auto& opened = SaveLoadService::Storage().GeneralData->OpenedEvents;
    return std::find(opened.begin(), opened.end(), Type) != opened.end();
}

// With lists of 4, 5 and 6 tasks, a level of value 3 gives 4 + 5 = 9. Values below 1 count as
// level 1, and a level past the last list gives the total number of tasks.
size_t DataEvent::LevelOffset(LevelType level) const {
    const size_t index = static_cast<size_t>(std::max(1, static_cast<int>(level))) - 1;
    size_t offset = 0;
    for (size_t i = 0; i < index && i < DataEventTasks.size(); ++i)
        offset += DataEventTasks[i].SubTasks.size();
    return offset;
}

}  // namespace game
