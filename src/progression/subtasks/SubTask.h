#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "infrastructure/enums/SubTaskId.h"
#include "infrastructure/enums/SubtaskState.h"
#include "infrastructure/save/records/SubTaskPersistentData.h"

namespace game {

class SubTaskData;
struct TaskData;

// One place of a level's sub-task list: its record and the saved progress of that place. The value
// stays within 0 .. the target and the state only moves forward, Progress to Reward to Complete.
class SubTask {
public:
    virtual ~SubTask() = default;

    // The position in the level's list.
    int Id = 0;
    // Some kinds count only while set.
    bool IsCurrentTask = false;

    // The saved entry of that position; with none (the world's list was replaced) a record of its
    // own, so nothing reads past the list.
    void Bind(TaskData& taskData, size_t index);
    const SubTaskData* Data() const { return data_.get(); }
    const std::shared_ptr<const SubTaskData>& DataPtr() const { return data_; }
    int Count() const;
    int Value() const { return Persistent().Value; }
    // Clamped; reaching the target moves Progress to Reward; raises Changed.
    void SetValue(int value);
    SubtaskState State() const { return Persistent().State; }
    engine::Event<int>& Changed() { return changed_; }

    virtual void Init(std::shared_ptr<const SubTaskData> data) { data_ = std::move(data); }
    // One more when the id is the record's kind and the target is not reached.
    virtual void Increase(SubTaskId id);
    virtual void Subscribe() {}
    virtual void Unsubscribe() {}
    void Complete();

protected:
    // The kinds that count only while current, or anywhere in an event world.
    bool Counts() const;

private:
    SubTaskPersistentData& Persistent() const;

    std::shared_ptr<const SubTaskData> data_;
    TaskData* taskData_ = nullptr;
    size_t index_ = 0;
    mutable SubTaskPersistentData own_;
    engine::Event<int> changed_;
};

}  // namespace game
