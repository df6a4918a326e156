#pragma once

#include "engine/animation/TrailRenderer.h"
#include "engine/async/Routine.h"
#include "engine/core/Object.h"
#include "level/customers/CustomerStates.h"
#include "level/units/UnitBaseState.h"
#include "level/units/UnitMoveToTargetState.h"
#include "level/units/UnitSearchState.h"

namespace game {

class CustomerTarget;
class DataBattleWorkshop;
class WarriorAnimator;
class WarriorStateMachine;

// Waiting at the counter. After the armour the warrior puts it on and waits for its weapon; after
// its last order it lets the next customer in and shows its weapon.
class WarriorIdleState : public CustomerIdleState {
public:
    WarriorIdleState(WarriorStateMachine& stateMachine, UnitBaseStateFactory& stateFactory);

protected:
    void OnAllOrdersCompleted(int remaining, WorkshopType product) override;

private:
    WarriorStateMachine& _warriorMachine;
};

// The warrior takes what it paid as its damage, puts on its weapon and shows it, then takes its
// new body and goes to fight. On leaving it joins the equipped warriors.
class WarriorShowWeaponState : public UnitBaseState {
public:
    WarriorShowWeaponState(WarriorStateMachine& stateMachine, UnitBaseStateFactory& stateFactory);

    void EnterState() override;
    void UpdateState() override {}
    void ExitState() override;
    void CheckSwitchStates() override {}

private:
    engine::Routine Show();

    WarriorStateMachine& _machine;
    engine::Handle<WarriorAnimator> _warriorAnimator;
};

// To the nearest live enemy; out when none lives.
class SearchEnemyState : public UnitSearchState {
public:
    SearchEnemyState(WarriorStateMachine& stateMachine, UnitBaseStateFactory& stateFactory);

    void EnterState() override;
    void CheckSwitchStates() override;

private:
    WarriorStateMachine& _machine;
};

// Walks to the enemy's point and strikes on arrival.
class WarriorMoveToEnemyState : public UnitMoveToTargetState {
public:
    WarriorMoveToEnemyState(WarriorStateMachine& stateMachine, UnitBaseStateFactory& stateFactory);

    void ExitState() override;

protected:
    void NextState() override;
    void FaceEnemy();

    WarriorStateMachine& _machine;
};

// One strike with the damage of the moment it began, landing halfway through the swing on the
// warrior's enemy of that moment. The state does not end by itself.
class WarriorAttackState : public UnitBaseState {
public:
    WarriorAttackState(WarriorStateMachine& stateMachine, UnitBaseStateFactory& stateFactory);

    void EnterState() override;
    void UpdateState() override {}
    void ExitState() override {}
    void CheckSwitchStates() override {}

private:
    engine::Routine Strike(double damage);

    WarriorStateMachine& _machine;
    engine::Handle<engine::TrailRenderer> _trail;
};

// Falls, leaves the equipped warriors and vanishes in its effect.
class WarriorDieState : public UnitBaseState {
public:
    static constexpr float kDieSeconds = 0.4f;

    WarriorDieState(WarriorStateMachine& stateMachine, UnitBaseStateFactory& stateFactory);

    void EnterState() override;
    void UpdateState() override {}
    void ExitState() override {}
    void CheckSwitchStates() override {}

private:
    engine::Routine Fall();

    WarriorStateMachine& _machine;
};

// To the nearest target of the product's type (any type when none); out when there is none or it
// is complete.
class SearchTargetState : public UnitSearchState {
public:
    SearchTargetState(WarriorStateMachine& stateMachine, UnitBaseStateFactory& stateFactory);

    void EnterState() override;
    void CheckSwitchStates() override;

protected:
    // Walks to the point the target gives this warrior.
    void GoTo(CustomerTarget& target);

    WarriorStateMachine& _machine;
};

// Walks to the target's point and works there on arrival.
class WarriorMoveToTargetState : public UnitMoveToTargetState {
public:
    WarriorMoveToTargetState(WarriorStateMachine& stateMachine, UnitBaseStateFactory& stateFactory);

    void ExitState() override;

protected:
    void NextState() override;

    WarriorStateMachine& _machine;
};

// A plain warrior at a target: drops what it carries and acts; it stays.
class WarriorInteractTargetState : public UnitBaseState {
public:
    WarriorInteractTargetState(WarriorStateMachine& stateMachine, UnitBaseStateFactory& stateFactory);

    void EnterState() override;
    void UpdateState() override {}
    void ExitState() override {}
    void CheckSwitchStates() override {}

protected:
    WarriorStateMachine& _machine;
};

}  // namespace game
