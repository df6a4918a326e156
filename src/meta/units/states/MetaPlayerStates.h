#pragma once

#include "engine/async/Routine.h"
#include "meta/units/states/MetaUnitStates.h"
#include "meta/units/states/MetaWarriorDieState.h"

namespace game {

class MetaPlayerStateMachine;

// The hero standing: out of a fight it heads for the point of every new arena step (and back to the
// end point while the step is End); in a fight only the end point draws it away.
class MetaPlayerIdleState : public MetaWarriorIdleState {
public:
    MetaPlayerIdleState(MetaPlayerStateMachine& stateMachine, UnitBaseStateFactory& stateFactory);
    void CheckSwitchStates() override;

private:
    MetaPlayerStateMachine& _playerMachine;
};

// The hero walking: it stops 3 from its opponent, right on an arena point; arriving at a new step's
// point it has the fight service act on the step.
class MetaPlayerMoveState : public MetaWarriorMoveState {
public:
    static constexpr float kCombatStoppingDistance = 2;
    static constexpr float kPointTolerance = 0.1f;

    MetaPlayerMoveState(MetaPlayerStateMachine& stateMachine, UnitBaseStateFactory& stateFactory);

protected:
    // A queued ability goes first.
    bool CheckBefore() override;
    bool IsStillFar(float distance, engine::NavAgent& agent) override;
    void NextState() override;

private:
    MetaPlayerStateMachine& _playerMachine;
};

// The hero comes out of the start portal or goes into the end portal, then stands.
class MetaPlayerShowState : public MetaWarriorState {
public:
    MetaPlayerShowState(MetaPlayerStateMachine& stateMachine, UnitBaseStateFactory& stateFactory);
    void EnterState() override;
    void ExitState() override;

private:
    engine::Routine Show();

    MetaPlayerStateMachine& _playerMachine;
    engine::RoutineHandle routine_;
};

// One queued ability: the hero faces its target (when it has one), fires, waits out the clip and
// stands again.
class MetaPlayerAbilityState : public MetaWarriorState {
public:
    MetaPlayerAbilityState(MetaPlayerStateMachine& stateMachine, UnitBaseStateFactory& stateFactory);
    void EnterState() override;
    void ExitState() override;

private:
    engine::Routine Fire();

    MetaPlayerStateMachine& _playerMachine;
    engine::RoutineHandle routine_;
};

// The hero's death loses the fight.
class MetaPlayerDieState : public MetaWarriorDieState {
public:
    using MetaWarriorDieState::MetaWarriorDieState;

protected:
    void EndAction(IMetaBattleService& battle) override;
};

}  // namespace game
