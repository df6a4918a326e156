#pragma once

#include <vector>

#include "infrastructure/save/records/SubTaskPersistentData.h"

namespace game {

// Sub-task progress of the current level, by position.
struct TaskData {
    std::vector<SubTaskPersistentData> SubTaskPersistentDatas;

    template <class V>
    void Visit(V& v) {
        v("SubTaskPersistentDatas", SubTaskPersistentDatas);
    }
};

}  // namespace game
