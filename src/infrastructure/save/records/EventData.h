#pragma once

#include <optional>
#include <string>
#include <vector>

#include "infrastructure/enums/TimeType.h"
#include "infrastructure/save/records/EnemyPersistentData.h"

namespace game {

// State of the event world.
struct EventData {
    std::vector<int> CompleteTasks;
    std::vector<EnemyPersistentData> KilledEnemies;
    game::TimeType TimeType = game::TimeType::None;
    // End of the current event world; null in a new record.
    std::optional<std::string> Time;

    template <class V>
    void Visit(V& v) {
        v("CompleteTasks", CompleteTasks);
        v("KilledEnemies", KilledEnemies);
        v("TimeType", TimeType);
        v("Time", Time);
    }
};

}  // namespace game
