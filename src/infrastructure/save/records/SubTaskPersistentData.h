/*
 * Saves one sub-task's counter and state; a new one starts at 0 in Progress.
 */
#pragma once

#include "infrastructure/enums/SubtaskState.h"

namespace game {

struct SubTaskPersistentData {
    int Value = 0;
    SubtaskState State = SubtaskState::Progress;

    template <class V>
    void Visit(V& v) {
        v("Value", Value);
        v("State", State);
    }
};

}  // namespace game
