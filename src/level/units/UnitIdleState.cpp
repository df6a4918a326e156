/*
 * Adds up frame time and runs the check once the sum passes kPollSeconds, dropping the excess:
 * with frames of 0.03 s it runs on every fourth, at 0.12 s.
 */
#include "level/units/UnitIdleState.h"

#include "engine/runtime/Engine.h"
#include "level/units/UnitBaseStateMachine.h"

namespace game {

void UnitIdleState::UpdateState() {
    _timeElapsed += _stateMachine.GetEngine().GetTime().DeltaTime();
    if (_timeElapsed > kPollSeconds) {
        _timeElapsed = 0;
        CheckSwitchStates();
    }
}

}  // namespace game
