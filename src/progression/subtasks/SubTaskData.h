#pragma once

#include <memory>
#include <string>

#include "engine/resources/RecordTypes.h"
#include "engine/resources/Sprite.h"
#include "infrastructure/enums/MetaBossType.h"
#include "infrastructure/enums/SubTaskId.h"
#include "infrastructure/enums/WorkshopType.h"

namespace game {

class DataReward;

// A sub-task's static record: its kind, icon, target, text and reward. The file names its icon and
// its reward by name and path; the loader resolves both. Progress is never kept here: a record may
// stand in several places of a list, each with its own saved progress.
class SubTaskData : public engine::TaggedRecord {
public:
    SubTaskId TaskId = SubTaskId::None;
    std::string IconName;
    std::string RewardPath;
    int Count = 1;
    std::string Description;

    // Filled by the loader.
    const engine::Sprite* Icon = nullptr;
    std::shared_ptr<DataReward> Reward;

    template <class V>
    void Visit(V& v) {
        v("taskId", TaskId);
        v("icon", IconName);
        v("reward", RewardPath);
        v("count", Count);
        v("description", Description);
    }
};

// A sub-task about one workshop.
class WorkshopSubTaskData : public SubTaskData {
public:
    game::WorkshopType WorkshopType = game::WorkshopType::Dagger;

    template <class V>
    void Visit(V& v) {
        SubTaskData::Visit(v);
        v("workshopType", WorkshopType);
    }
};

// A sub-task about one arena boss.
class KillMetaBossSubTaskData : public SubTaskData {
public:
    game::MetaBossType MetaBossType{};

    template <class V>
    void Visit(V& v) {
        SubTaskData::Visit(v);
        v("metaBossType", MetaBossType);
    }
};

}  // namespace game
