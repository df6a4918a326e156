#pragma once

#include <memory>

#include "level/units/UnitArgs.h"

namespace game {

class UnitBaseStateFactory;
class UnitBaseStateMachine;

// One behaviour of a unit. It lives as long as its machine's table and is re-entered on every
// switch to its key, so its fields keep their values between visits.
class UnitBaseState {
public:
    UnitBaseState(UnitBaseStateMachine& stateMachine, UnitBaseStateFactory& stateFactory)
        : _stateMachine(stateMachine), _stateFactory(stateFactory) {}
    UnitBaseState(const UnitBaseState&) = delete;
    UnitBaseState& operator=(const UnitBaseState&) = delete;
    virtual ~UnitBaseState() = default;

    virtual void EnterState() = 0;
    virtual void UpdateState() = 0;
    // May run from within this state's own EnterState, when the entry switches on at once.
    virtual void ExitState() = 0;
    virtual void CheckSwitchStates() = 0;

    // The record of the last switch that entered this state with arguments; keyed switches leave
    // it as it was.
    std::shared_ptr<UnitArgs> EventArgs;

protected:
    UnitBaseStateMachine& _stateMachine;
    UnitBaseStateFactory& _stateFactory;
};

}  // namespace game
