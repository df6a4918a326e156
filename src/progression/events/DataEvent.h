#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/data/Dictionary.h"
#include "engine/resources/Sprite.h"
#include "infrastructure/enums/CurrencyType.h"
#include "infrastructure/enums/GameEventType.h"
#include "infrastructure/enums/LevelType.h"
#include "infrastructure/enums/LocationType.h"
#include "infrastructure/shared/TimeData.h"
#include "infrastructure/staticdata/IStaticData.h"

namespace game {

class DataReward;
class SubTaskData;

// One event level's task list. The file names the sub-task records by path; the event service
// resolves them.
struct LevelSubTasks {
    std::vector<std::string> SubTaskPaths;
    std::vector<std::shared_ptr<const SubTaskData>> SubTasks;

    template <class V>
    void Visit(V& v) {
        v("SubTasks", SubTaskPaths);
    }
};

// A timed event world: its looks, the difficulty thresholds of the gauge, one task list per event
// level, the main-game level that opens it and how long it runs once entered.
class DataEvent : public IStaticData<GameEventType> {
public:
    std::string Name;
    std::string Description;
    std::string IconName;
    const engine::Sprite* Icon = nullptr;
    // Total profit percentages: at or below EasyValue the event is hard, from HardValue on easy.
    float EasyValue = 0;
    float HardValue = 0;
    std::vector<LevelSubTasks> DataEventTasks;
    LocationType StartLocationType = LocationType::Story;
    LevelType StartLevelType = LevelType::Location_1;
    TimeData EventTime;

    // Sums the rewards by kind, once the task records are resolved.
    void Enable();

    // Every task's reward, level by level, task by task; tasks without one are skipped.
    std::vector<std::shared_ptr<DataReward>> GetRewards() const;
    // The first reward of each kind in the same order, gold left out.
    std::vector<std::shared_ptr<DataReward>> GetRewardsDistinct() const;
    // Every level's tasks in one list: the positions of the event world's saved entries.
    std::vector<std::shared_ptr<const SubTaskData>> GetTasksData() const;
    // Those whose saved entry is Complete.
    std::vector<std::shared_ptr<const SubTaskData>> CompleteTasksData() const;
    // The sum of the rewards' counts by kind.
    const engine::Dictionary<CurrencyType, double>& Counts() const { return counts_; }
    bool IsActive() const;
    bool IsOpened() const;
    float ProfitSumm() const { return HardValue + EasyValue; }
    // The position of the level's first task in GetTasksData (level 1 is the first list).
    size_t LevelOffset(LevelType level) const;

    template <class V>
    void Visit(V& v) {
        v("Type", Type);
        v("Name", Name);
        v("Description", Description);
        v("Icon", IconName);
        v("EasyValue", EasyValue);
        v("HardValue", HardValue);
        v("DataEventTasks", DataEventTasks);
        v("StartLocationType", StartLocationType);
        v("StartLevelType", StartLevelType);
        v("EventTime", EventTime);
    }

private:
    friend class EventService;
    engine::Dictionary<CurrencyType, double> counts_;
};

}  // namespace game
