#pragma once

#include "engine/async/Routine.h"
#include "level/units/UnitBaseState.h"
#include "level/warriors/WarriorStates.h"

namespace game {

class BreadWinnerStateMachine;

// Siege warriors, bread winners and builders show nothing: they take their damage, show their
// label and set off at once, the item put in their hands 0.1 s later. A cart product rolls to an
// enemy, anything else goes to a target.
class SiegeWarriorShowWeaponState : public UnitBaseState {
public:
    static constexpr float kEquipDelay = 0.1f;

    SiegeWarriorShowWeaponState(WarriorStateMachine& stateMachine, UnitBaseStateFactory& stateFactory);

    void EnterState() override;
    void UpdateState() override {}
    void ExitState() override;
    void CheckSwitchStates() override {}

private:
    engine::Routine SetOff();

    WarriorStateMachine& _machine;
};

// Rolls the cart to the enemy.
class SiegeWarriorMoveToEnemyState : public WarriorMoveToEnemyState {
public:
    using WarriorMoveToEnemyState::WarriorMoveToEnemyState;

    void EnterState() override;
    void ExitState() override;
};

// Pushes the cart's bombs 5 forward at the enemy and leaves.
class SiegeWarriorAttackState : public UnitBaseState {
public:
    static constexpr float kPushDistance = 5;
    static constexpr float kPushSeconds = 0.5f;

    SiegeWarriorAttackState(WarriorStateMachine& stateMachine, UnitBaseStateFactory& stateFactory);

    void EnterState() override;
    void UpdateState() override {}
    void ExitState() override {}
    void CheckSwitchStates() override {}

private:
    engine::Routine Push();

    WarriorStateMachine& _machine;
};

// The nearest siege weapon of the product's type (any type when none), while an enemy lives to aim
// at; out otherwise.
class SiegeWarriorSearchTargetState : public SearchTargetState {
public:
    using SearchTargetState::SearchTargetState;

    void EnterState() override { CheckSwitchStates(); }
    void CheckSwitchStates() override;
};

// Waits, without a time limit, while the target is busy, then enters again.
class WaitingInteractState : public UnitBaseState {
public:
    WaitingInteractState(WarriorStateMachine& stateMachine, UnitBaseStateFactory& stateFactory);

    void EnterState() override;
    void UpdateState() override {}
    void ExitState() override {}
    void CheckSwitchStates() override {}

protected:
    // The target is free: the kind's own work.
    virtual void Interact() = 0;

    WarriorStateMachine& _machine;

private:
    engine::Routine WaitUntilFree();
};

// Fires the siege weapon at the warrior's enemy and leaves.
class SiegeWarriorInteractTargetState : public WaitingInteractState {
public:
    using WaitingInteractState::WaitingInteractState;

protected:
    void Interact() override;
};

// Feeds the monster, waits for the swing, leaves.
class BreadWinnerInteractTargetState : public WaitingInteractState {
public:
    BreadWinnerInteractTargetState(BreadWinnerStateMachine& stateMachine, UnitBaseStateFactory& stateFactory);

protected:
    void Interact() override;

private:
    engine::Routine AfterFeed();

    BreadWinnerStateMachine& _breadWinner;
};

// Builds for a second, then leaves.
class BuilderInteractTargetState : public WaitingInteractState {
public:
    static constexpr float kBuildSeconds = 1;

    using WaitingInteractState::WaitingInteractState;

protected:
    void Interact() override;

private:
    engine::Routine Build();
};

}  // namespace game
