#pragma once

#include "level/units/StateKey.h"

namespace game {

// A switch with data: the key of the state to switch to. Derived records carry what that state
// needs; the state reads them from its EventArgs.
struct UnitArgs {
    explicit UnitArgs(StateKey state) : State(state) {}
    virtual ~UnitArgs() = default;

    StateKey State;
};

}  // namespace game
