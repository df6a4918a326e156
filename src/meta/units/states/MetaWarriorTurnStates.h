#pragma once

#include "engine/async/Routine.h"
#include "level/units/UnitBaseState.h"

namespace game {

class IMetaBattleService;
class MetaWarrior;
class MetaWarriorStateMachine;

// The base of the turn's states: the machine and its fighter.
class MetaWarriorState : public UnitBaseState {
public:
    MetaWarriorState(MetaWarriorStateMachine& stateMachine, UnitBaseStateFactory& stateFactory);

    void EnterState() override {}
    void UpdateState() override {}
    void ExitState() override {}
    void CheckSwitchStates() override {}

protected:
    MetaWarriorStateMachine& _machine;
};

// The turn begins: a stun loses it; else the fighter may attack, regenerates, takes its poison tick
// and walks into range.
class MetaWarriorStartTurnState : public MetaWarriorState {
public:
    using MetaWarriorState::MetaWarriorState;
    void EnterState() override;
};

// One attack: the animation's first half, the critical and bleeding rolls, the hit, the second half.
// A fighter out of the fight stops and stands.
class MetaWarriorAttackState : public MetaWarriorState {
public:
    using MetaWarriorState::MetaWarriorState;
    void EnterState() override;
    void UpdateState() override;
    void ExitState() override;

private:
    engine::Routine AttackRoutine();

    engine::RoutineHandle routine_;
};

// Poison and stun rolled onto the target, dodged or not.
class MetaWarriorPostAttackState : public MetaWarriorState {
public:
    using MetaWarriorState::MetaWarriorState;
    void EnterState() override;
};

// The combo roll and the health steal; then another attack, or the turn goes to the opponent.
class MetaWarriorEndTurnState : public MetaWarriorState {
public:
    using MetaWarriorState::MetaWarriorState;
    void EnterState() override;
};

}  // namespace game
