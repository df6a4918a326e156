#pragma once

#include "engine/math/Vector.h"
#include "level/units/UnitIdleState.h"

namespace engine {
class NavAgent;
}

namespace game {

class MetaUnitStateMachine;
class MetaWarriorStateMachine;

// Standing: every 0.1 s of game time the state runs its check.
class MetaUnitIdleState : public UnitIdleState {
public:
    MetaUnitIdleState(MetaUnitStateMachine& stateMachine, UnitBaseStateFactory& stateFactory);

protected:
    MetaUnitStateMachine& _machine;
};

// Walks to the unit's Target and turns to face it; once there and facing, NextState. Without a
// target it goes idle.
class MetaUnitMoveState : public UnitBaseState {
public:
    static constexpr float kTurnSpeed = 10;
    static constexpr float kFacingDegrees = 5;

    MetaUnitMoveState(MetaUnitStateMachine& stateMachine, UnitBaseStateFactory& stateFactory);

    void EnterState() override;
    void UpdateState() override { CheckSwitchStates(); }
    void ExitState() override;
    void CheckSwitchStates() override;

protected:
    // Whether the unit is still too far from the point to stop.
    virtual bool IsStillFar(float distance, engine::NavAgent& agent);
    virtual void NextState() {}
    // Before the walk's own check; true when it switched away.
    virtual bool CheckBefore() { return false; }

    MetaUnitStateMachine& _machine;
    float _distanceOffset = 0;
};

// A fighter standing still starts walking at once: to its opponent in a fight, nowhere otherwise.
class MetaWarriorIdleState : public MetaUnitIdleState {
public:
    MetaWarriorIdleState(MetaWarriorStateMachine& stateMachine, UnitBaseStateFactory& stateFactory);
    void CheckSwitchStates() override;
};

// A fighter in range attacks when it may, else stands.
class MetaWarriorMoveState : public MetaUnitMoveState {
public:
    MetaWarriorMoveState(MetaWarriorStateMachine& stateMachine, UnitBaseStateFactory& stateFactory);

protected:
    void NextState() override;

    MetaWarriorStateMachine& _warriorMachine;
};

}  // namespace game
