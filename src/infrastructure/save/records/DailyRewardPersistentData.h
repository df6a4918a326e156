/*
 * Keeps the daily reward's time as text, its list of states and a first-time flag that is true in
 * a new record.
 */
#pragma once

#include <string>
#include <vector>

#include "infrastructure/enums/SubtaskState.h"

namespace game {

struct DailyRewardPersistentData {
    std::string Time;
    std::vector<SubtaskState> States;
    bool FirstTime = true;

    template <class V>
    void Visit(V& v) {
        v("Time", Time);
        v("States", States);
        v("FirstTime", FirstTime);
    }
};

}  // namespace game
