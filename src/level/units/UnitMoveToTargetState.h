#pragma once

#include "engine/math/Vector.h"
#include "level/units/UnitBaseState.h"

namespace game {

class UnitStateMachine;

// Walks the unit to the machine's MovementPos, turning it along its path; on arrival, or when the
// agent finds no path, NextState runs every frame until it switches away. On leaving, the unit
// faces its CurrentPoint.
class UnitMoveToTargetState : public UnitBaseState {
public:
    static constexpr float kTurnDegreesPerSecond = 1000;

    UnitMoveToTargetState(UnitStateMachine& stateMachine, UnitBaseStateFactory& stateFactory);

    void EnterState() override;
    void UpdateState() override { CheckSwitchStates(); }
    void ExitState() override;
    void CheckSwitchStates() override;

protected:
    virtual void NextState() {}
    // Turns the unit to look at the target on the ground plane: at once when forced, else by at
    // most the turn rate of this frame.
    void FaceTarget(engine::Vector3 target, bool force);

    UnitStateMachine& _unitStateMachine;
    engine::Vector3 _pointPos;
    // Extra arrival tolerance.
    float _distanceOffset = 0;
};

}  // namespace game
