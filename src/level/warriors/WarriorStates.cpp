/*
 * Takes a warrior from its last served order to its death or exit. The idle state works through
 * the orders; the show state equips the product, waits out the animation and starts the search for
 * an enemy. Search leads to moving and moving to the attack, after which calls on the machine
 * decide: a new search or the fall. A second chain of search, move and interact serves the kinds
 * that go to a battle target. The states hand on Damage, Enemy and Target through the warrior, and
 * MovementPos through the machine.
 */
#include "level/warriors/WarriorStates.h"

#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "infrastructure/factories/GameFactory.h"
#include "level/battle/BattleCounters.h"
#include "level/battle/BattleService.h"
#include "level/battle/CustomerTarget.h"
#include "level/battle/Enemy.h"
#include "level/orders/Order.h"
#include "level/orders/OrderInfo.h"
#include "level/orders/OrderPoint.h"
#include "level/warriors/Equipment.h"
#include "level/warriors/Warrior.h"
#include "level/warriors/WarriorAnimator.h"
#include "level/warriors/WarriorItemPoint.h"
#include "level/warriors/WarriorStateMachine.h"
#include "level/workshops/DataBattleWorkshop.h"

namespace game {

WarriorIdleState::WarriorIdleState(WarriorStateMachine& stateMachine, UnitBaseStateFactory& stateFactory)
    : CustomerIdleState(stateMachine, stateFactory), _warriorMachine(stateMachine) {}

void WarriorIdleState::OnAllOrdersCompleted(int remaining, WorkshopType) {
    if (game::OrderInfo* info = _warriorMachine.OrderInfo())
        info->UpdateInfo(remaining);
    game::Unit* unit = _warriorMachine.Unit();
    if (unit && unit->NextOrder()) {
        const Warrior* warrior = _warriorMachine.Warrior();
        // Comes before the orders move on, because CurrentRecord goes by the current order and
        // would give the next product after SetOrder.
        if (Equipment* equipment = warrior ? warrior->Equipment.Get() : nullptr)
            equipment->Equip(_warriorMachine.CurrentRecord());
        unit->SetOrder(unit->NextOrder());
        // Emptied so that the next completion gets past this branch. With two orders, the first
        // completion equips and moves on, and the second shows the weapon.
        unit->SetNextOrder(nullptr);
        return;
    }
    // Reached after the last order alone, so a customer with two orders brings one newcomer, not
    // two.
    if (game::GameFactory* factory = _warriorMachine.GameFactory())
        factory->CreateLevelCustomer();
    _warriorMachine.ShowWeapon();
}

// The cast gives null for a unit with another kind of animator; the attack clip then stays as it
// is and the show still runs.
WarriorShowWeaponState::WarriorShowWeaponState(WarriorStateMachine& stateMachine,
                                               UnitBaseStateFactory& stateFactory)
    : UnitBaseState(stateMachine, stateFactory),
      _machine(stateMachine),
      _warriorAnimator(dynamic_cast<WarriorAnimator*>(stateMachine.UnitAnimator())) {}

void WarriorShowWeaponState::EnterState() {
    // Stored now because the search empties CurrentPoint, after which MoneySumm gives 0.
    if (Warrior* warrior = _machine.Warrior())
        warrior->Damage = _machine.MoneySumm();
    // The clip goes in before the show: putting it in rebinds the animator, which would cut the show
    // off and leave the wait to the idle clip.
    const DataBattleWorkshop* record = _machine.CurrentBattleRecord();
    if (WarriorAnimator* animator = _warriorAnimator.Get(); record && animator)
        animator->ChangeAttackClip(record->Type);
    _machine.StartRoutine(Show());
}

engine::Routine WarriorShowWeaponState::Show() {
    // Kept across the waits, so the skin put on later belongs to the product equipped here.
    const DataBattleWorkshop* record = _machine.CurrentBattleRecord();
    if (Warrior* warrior = _machine.Warrior(); warrior && warrior->Equipment)
        warrior->Equipment->Equip(record);
    if (game::UnitAnimator* animator = _machine.UnitAnimator())
        animator->ShowWeapon();
    // Gives the animator a frame to enter the show clip, so that the duration read next is that
    // clip's and not the previous one's.
    co_await engine::WaitFrame{};
    const game::UnitAnimator* animator = _machine.UnitAnimator();
    co_await engine::WaitSeconds{animator ? animator->GetClipDuration() : 0.0};
    Warrior* warrior = _machine.Warrior();
    // Fetched again after the wait instead of being held across it, as the warrior may be gone by
    // then.
    if (!warrior)
        co_return;
    if (Equipment* equipment = warrior->Equipment.Get(); equipment && record)
        equipment->NewSkin(_machine.FindTemplate(record->Skin()));
    if (WarriorItemPoint* point = warrior->ItemPoint.Get())
        point->Init(warrior->Damage);
    // This switch leaves the state, and ExitState then puts the warrior in the equipped list.
    _machine.SearchEnemy();
}

void WarriorShowWeaponState::ExitState() {
    if (BattleService* service = _machine.Service(); service && _machine.Warrior()) {
        ++BattleCounters::Equipped;
        // Index 0 makes this the newest and slowest; those equipped earlier move up one place and
        // gain one more speed percent.
        service->EquippedWarriors.AddIndex(0, engine::Handle<Warrior>(_machine.Warrior()));
    }
}

SearchEnemyState::SearchEnemyState(WarriorStateMachine& stateMachine, UnitBaseStateFactory& stateFactory)
    : UnitSearchState(stateMachine, stateFactory), _machine(stateMachine) {}

void SearchEnemyState::EnterState() {
    CheckSwitchStates();
    // An agent stopped for the last attack would stay where it is, so it is released for the way
    // to the next enemy and to the exit alike.
    _machine.SetAgentStopped(false);
}

void SearchEnemyState::CheckSwitchStates() {
    const BattleService* service = _machine.Service();
    Enemy* enemy = service ? service->GetEnemy(_machine.GetTransform().Position()) : nullptr;
    Warrior* warrior = _machine.Warrior();
    // With nobody left to fight the warrior goes home, and the label is closed so that it does not
    // go along.
    if (!enemy || !warrior) {
        _machine.CloseLabel();
        _machine.GoToExit();
        return;
    }
    _machine.CurrentPoint = {};
    warrior->Enemy = enemy;
    // Enemy and destination are set before the switch, so the move state finds both in place when
    // it starts.
    _machine.MovementPos = enemy->GetPoint().Position();
    _machine.GoToEnemy();
}

WarriorMoveToEnemyState::WarriorMoveToEnemyState(WarriorStateMachine& stateMachine,
                                                 UnitBaseStateFactory& stateFactory)
    : UnitMoveToTargetState(stateMachine, stateFactory), _machine(stateMachine) {}

void WarriorMoveToEnemyState::NextState() {
    // The warrior stands still while it strikes; the next search releases the agent.
    _machine.SetAgentStopped(true);
    _machine.Attack();
}

void WarriorMoveToEnemyState::ExitState() {
    // The walk led to the enemy's point, which may lie to one side, so the warrior turns to the
    // enemy itself before the attack.
    FaceEnemy();
    if (game::UnitAnimator* animator = _machine.UnitAnimator()) {
        animator->Walk(false);
        animator->RollingCart(false);
    }
}

void WarriorMoveToEnemyState::FaceEnemy() {
    const Warrior* warrior = _machine.Warrior();
    if (const Enemy* enemy = warrior ? warrior->Enemy.Get() : nullptr)
        FaceTarget(enemy->GetTransform().Position(), true);
}

WarriorAttackState::WarriorAttackState(WarriorStateMachine& stateMachine, UnitBaseStateFactory& stateFactory)
    : UnitBaseState(stateMachine, stateFactory), _machine(stateMachine) {}

void WarriorAttackState::EnterState() {
    const Warrior* warrior = _machine.Warrior();
    // Again after a new body took the hand with its trail away.
    if (!_trail && warrior) {
        const Equipment* equipment = warrior->Equipment.Get();
        if (const engine::Transform* hand =
                equipment ? equipment->GetContainer(ItemContainer::Hand) : nullptr)
            _trail = hand->GetGameObject().GetComponentInChildren<engine::TrailRenderer>(true);
    }
    // The damage is fixed on entry and copied into the routine; without a warrior it is 0.
    _machine.StartRoutine(Strike(warrior ? warrior->Damage : 0));
}

// Makes no switch when it ends: the enemy's death sends the warrior to search, and until then it
// stays in this state unless another call moves it.
engine::Routine WarriorAttackState::Strike(double damage) {
    if (engine::TrailRenderer* trail = _trail.Get())
        trail->GetGameObject().SetActive(true);
    if (game::UnitAnimator* animator = _machine.UnitAnimator())
        animator->Attack(0);
    co_await engine::WaitFrame{};
    const game::UnitAnimator* animator = _machine.UnitAnimator();
    // The hit lands halfway through the swing: for a clip of 1.2 s the damage comes at 0.6 s and
    // the trail goes off at 1.2 s, counted from after the one-frame wait.
    const double half = animator ? animator->GetClipDuration() / 2.0 : 0.0;
    co_await engine::WaitSeconds{half};
    const Warrior* warrior = _machine.Warrior();
    // Looked up after the wait, since the enemy may have gone in the meantime; the swing then ends
    // without a hit.
    if (Enemy* enemy = warrior ? warrior->Enemy.Get() : nullptr)
        enemy->ApplyDamage(damage, false);
    co_await engine::WaitSeconds{half};
    if (engine::TrailRenderer* trail = _trail.Get())
        trail->GetGameObject().SetActive(false);
}

WarriorDieState::WarriorDieState(WarriorStateMachine& stateMachine, UnitBaseStateFactory& stateFactory)
    : UnitBaseState(stateMachine, stateFactory), _machine(stateMachine) {}

void WarriorDieState::EnterState() {
    // A body does not slide on along the path it was walking.
    _machine.SetAgentStopped(true);
    _machine.StartRoutine(Fall());
}

engine::Routine WarriorDieState::Fall() {
    if (game::UnitAnimator* animator = _machine.UnitAnimator())
        animator->Die();
    // Closed as the fall begins, so the label does not hang over the body during the wait.
    _machine.CloseLabel();
    co_await engine::WaitFrame{};
    co_await engine::WaitSeconds{kDieSeconds};
    // The warrior keeps its place in the list during the fall. Once it is out, those equipped
    // before it drop one index and lose one speed percent.
    if (BattleService* service = _machine.Service(); service && _machine.Warrior())
        service->EquippedWarriors.Remove(engine::Handle<Warrior>(_machine.Warrior()));
    _machine.Spawner().Spawn(_machine.WarriorDieFX, _machine.GetTransform().Position());
    // Comes last, because the list removal and the effect still use the warrior and its position.
    _machine.GetEngine().Destroy(_machine.GetGameObject());
}

SearchTargetState::SearchTargetState(WarriorStateMachine& stateMachine, UnitBaseStateFactory& stateFactory)
    : UnitSearchState(stateMachine, stateFactory), _machine(stateMachine) {}

void SearchTargetState::EnterState() {
    CheckSwitchStates();
    _machine.SetAgentStopped(false);
}

void SearchTargetState::CheckSwitchStates() {
    const Warrior* warrior = _machine.Warrior();
    const std::shared_ptr<Order> order = warrior ? warrior->Order() : nullptr;
    const BattleService* service = _machine.Service();
    // The target is chosen by the order's workshop type, so a warrior without an order has none
    // and leaves.
    CustomerTarget* target =
        service && order ? service->GetTarget(_machine.GetTransform().Position(), order->GetWorkshopType())
                         : nullptr;
    // A completed target counts as no target.
    if (!target || target->IsCompleted()) {
        _machine.CloseLabel();
        _machine.GoToExit();
        return;
    }
    GoTo(*target);
}

void SearchTargetState::GoTo(CustomerTarget& target) {
    Warrior* warrior = _machine.Warrior();
    if (!warrior)
        return;
    _machine.CurrentPoint = {};
    warrior->Target = &target;
    const engine::Transform* point = target.GetPoint(*warrior);
    // A target that has no point for this warrior is approached at its own position.
    _machine.MovementPos = point ? point->Position() : target.GetTransform().Position();
    _machine.GoToTarget();
}

WarriorMoveToTargetState::WarriorMoveToTargetState(WarriorStateMachine& stateMachine,
                                                   UnitBaseStateFactory& stateFactory)
    : UnitMoveToTargetState(stateMachine, stateFactory), _machine(stateMachine) {}

void WarriorMoveToTargetState::NextState() {
    _machine.SetAgentStopped(true);
    _machine.Interact();
}

void WarriorMoveToTargetState::ExitState() {
    // Turns toward the spot it walked to, not toward the target object, unlike the move to an
    // enemy.
    FaceTarget(_machine.MovementPos, true);
    if (game::UnitAnimator* animator = _machine.UnitAnimator())
        animator->Walk(false);
}

WarriorInteractTargetState::WarriorInteractTargetState(WarriorStateMachine& stateMachine,
                                                       UnitBaseStateFactory& stateFactory)
    : UnitBaseState(stateMachine, stateFactory), _machine(stateMachine) {}

void WarriorInteractTargetState::EnterState() {
    // The carried item goes even if the target is gone by now, in which case ActOnTarget does
    // nothing. No switch follows here, so the warrior stays until another call moves it on.
    _machine.DestroyHandItem();
    _machine.ActOnTarget();
}

}  // namespace game
