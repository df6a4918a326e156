#pragma once

#include "level/units/UnitBaseState.h"

namespace game {

// Standing idle: every 0.1 s of game time the state runs its check once. Derived idle states
// decide there. The gathered time is kept across visits.
class UnitIdleState : public UnitBaseState {
public:
    static constexpr float kPollSeconds = 0.1f;

    using UnitBaseState::UnitBaseState;

    void EnterState() override {}
    void UpdateState() override;
    void ExitState() override {}
    void CheckSwitchStates() override {}

protected:
    float _timeElapsed = 0;
};

}  // namespace game
