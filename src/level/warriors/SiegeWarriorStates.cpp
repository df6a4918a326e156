/*
 * Holds the steps of warriors that act on a target or an enemy and then leave.
 * SiegeWarriorShowWeaponState sets the damage and sends the warrior either after an enemy with its
 * cart or to a customer target. The cart branch pushes its bombs off; the target branch waits
 * while the target is in progress and then calls the Interact of the derived state. Timed steps
 * are routines started on the state machine, and the interact and attack states finish by closing
 * the label and going to the exit.
 */
#include "level/warriors/SiegeWarriorStates.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/TweenHelpers.h"
#include "level/battle/BattleCounters.h"
#include "level/battle/BattleService.h"
#include "level/battle/CustomerTarget.h"
#include "level/battle/Enemy.h"
#include "level/orders/Order.h"
#include "level/siege/Projectile.h"
#include "level/warriors/BreadWinnerStateMachine.h"
#include "level/warriors/Equipment.h"
#include "level/warriors/Warrior.h"
#include "level/warriors/WarriorItemPoint.h"
#include "level/workshops/DataBattleWorkshop.h"

namespace game {

SiegeWarriorShowWeaponState::SiegeWarriorShowWeaponState(WarriorStateMachine& stateMachine,
                                                         UnitBaseStateFactory& stateFactory)
    : UnitBaseState(stateMachine, stateFactory), _machine(stateMachine) {}

void SiegeWarriorShowWeaponState::EnterState() {
    // Set before the routine starts, since both the item point and later the projectile take their
    // value from it.
    if (Warrior* warrior = _machine.Warrior())
        warrior->Damage = _machine.MoneySumm();
    _machine.StartRoutine(SetOff());
}

engine::Routine SiegeWarriorShowWeaponState::SetOff() {
    co_await engine::WaitFrame{};
    if (Warrior* warrior = _machine.Warrior(); warrior && warrior->ItemPoint)
        warrior->ItemPoint->Init(warrior->Damage);
    const DataBattleWorkshop* record = _machine.CurrentBattleRecord();
    // A record with an extra model sends the warrior straight at an enemy; one without it, or no
    // record, sends it to look for a target.
    if (record && !record->ExtraItemModel().empty()) {
        _machine.SearchEnemy();
    } else {
        _machine.SearchTarget();
    }
    // The warrior has already been sent off, so it gets its item kEquipDelay seconds into the
    // trip. The warrior is fetched again because it may be gone after the wait.
    co_await engine::WaitSeconds{kEquipDelay};
    if (Warrior* warrior = _machine.Warrior(); warrior && warrior->Equipment)
        warrior->Equipment->Equip(record);
}

// Leaving this state is what counts the warrior as equipped and enters it in the service's list,
// whichever way it was sent.
void SiegeWarriorShowWeaponState::ExitState() {
    if (BattleService* service = _machine.Service(); service && _machine.Warrior()) {
        ++BattleCounters::Equipped;
        service->EquippedWarriors.AddIndex(0, engine::Handle<Warrior>(_machine.Warrior()));
    }
}

void SiegeWarriorMoveToEnemyState::EnterState() {
    WarriorMoveToEnemyState::EnterState();
    if (game::UnitAnimator* animator = _machine.UnitAnimator()) {
        // The base state has just been entered, so its walk is switched off here in favour of the
        // cart animation.
        animator->Walk(false);
        animator->RollingCart(true);
    }
}

// Does not call the base ExitState, so it clears both animation flags itself.
void SiegeWarriorMoveToEnemyState::ExitState() {
    FaceTarget(_machine.MovementPos, true);
    if (game::UnitAnimator* animator = _machine.UnitAnimator()) {
        animator->Walk(false);
        animator->RollingCart(false);
    }
}

SiegeWarriorAttackState::SiegeWarriorAttackState(WarriorStateMachine& stateMachine,
                                                 UnitBaseStateFactory& stateFactory)
    : UnitBaseState(stateMachine, stateFactory), _machine(stateMachine) {}

void SiegeWarriorAttackState::EnterState() {
    _machine.StartRoutine(Push());
}

engine::Routine SiegeWarriorAttackState::Push() {
    if (game::UnitAnimator* animator = _machine.UnitAnimator())
        animator->PushCart();
    // The frame gives the animator time to enter the push clip, so that GetClipDuration below
    // measures that one.
    co_await engine::WaitFrame{};
    const game::UnitAnimator* animator = _machine.UnitAnimator();
    // Half the clip passes before the release: a clip of 2 seconds lets go after 1. Without an
    // animator there is no pause.
    co_await engine::WaitSeconds{animator ? animator->GetClipDuration() / 2.0 : 0.0};
    const Warrior* warrior = _machine.Warrior();
    // With no projectile below the warrior nothing is launched, but it still leaves.
    if (Projectile* bombs = _machine.GetGameObject().GetComponentInChildren<Projectile>(); bombs && warrior) {
        bombs->Init(warrior->Damage);
        engine::Transform& transform = bombs->GetTransform();
        // Detached so that the bombs no longer move with the warrior, which leaves right after.
        transform.SetParent(nullptr, true);
        // The distance is relative to where the bombs stand, and the tween is tied to their object
        // rather than to the warrior's.
        engine::TweenMoveZ(transform, kPushDistance, kPushSeconds)
            .SetRelative()
            .SetLink(bombs->GetGameObject());
    }
    _machine.CloseLabel();
    _machine.GoToExit();
}

void SiegeWarriorSearchTargetState::CheckSwitchStates() {
    Warrior* warrior = _machine.Warrior();
    const std::shared_ptr<Order> order = warrior ? warrior->Order() : nullptr;
    const BattleService* service = _machine.Service();
    const engine::Vector3 position = _machine.GetTransform().Position();
    CustomerTarget* target =
        service && order ? service->GetTarget(position, order->GetWorkshopType()) : nullptr;
    Enemy* enemy = service ? service->GetEnemy(position) : nullptr;
    // Both are needed: a free weapon without an enemy, or an enemy without a weapon of the order's
    // type, sends the warrior away.
    if (!target || !enemy) {
        _machine.CloseLabel();
        _machine.GoToExit();
        return;
    }
    // The warrior cannot be null here, because a target is only looked up when there is an order,
    // and the order comes from the warrior.
    warrior->Enemy = enemy;
    GoTo(*target);
}

WaitingInteractState::WaitingInteractState(WarriorStateMachine& stateMachine,
                                           UnitBaseStateFactory& stateFactory)
    : UnitBaseState(stateMachine, stateFactory), _machine(stateMachine) {}

void WaitingInteractState::EnterState() {
    const Warrior* warrior = _machine.Warrior();
    const CustomerTarget* target = warrior ? warrior->Target.Get() : nullptr;
    // Only a busy target causes a wait. A missing one goes straight to Interact, which the derived
    // states supply.
    if (target && target->InProgress) {
        _machine.StartRoutine(WaitUntilFree());
        return;
    }
    Interact();
}

engine::Routine WaitingInteractState::WaitUntilFree() {
    // The warrior and target are looked up anew on each check, so the wait also ends when either
    // disappears.
    co_await engine::WaitUntil{[this] {
        const Warrior* warrior = _machine.Warrior();
        const CustomerTarget* target = warrior ? warrior->Target.Get() : nullptr;
        return !target || !target->InProgress;
    }};
    // A warrior that died while it waited stays dead.
    if (!_machine.IsDying())
        _machine.Interact();
}

// Acts at once, with no animation to wait for, and only then gives up the carried item.
void SiegeWarriorInteractTargetState::Interact() {
    _machine.ActOnTarget();
    _machine.DestroyHandItem();
    _machine.CloseLabel();
    _machine.GoToExit();
}

// Keeps a second reference of the derived type, because Feed is declared on
// BreadWinnerStateMachine.
BreadWinnerInteractTargetState::BreadWinnerInteractTargetState(BreadWinnerStateMachine& stateMachine,
                                                               UnitBaseStateFactory& stateFactory)
    : WaitingInteractState(stateMachine, stateFactory), _breadWinner(stateMachine) {}

// Feed comes first, so the swing has begun by the time AfterFeed measures it. The target is acted
// on as the swing starts, not when it ends.
void BreadWinnerInteractTargetState::Interact() {
    _breadWinner.Feed();
    _machine.ActOnTarget();
    _machine.StartRoutine(AfterFeed());
}

engine::Routine BreadWinnerInteractTargetState::AfterFeed() {
    // A frame passes before the clip is measured, and then its full length, so the product stays
    // in hand for the whole swing.
    co_await engine::WaitFrame{};
    const game::UnitAnimator* animator = _machine.UnitAnimator();
    co_await engine::WaitSeconds{animator ? animator->GetClipDuration() : 0.0};
    _machine.DestroyHandItem();
    _machine.CloseLabel();
    _machine.GoToExit();
}

// The label closes as building starts, whereas the other two interactions close it at the end.
void BuilderInteractTargetState::Interact() {
    _machine.CloseLabel();
    _machine.StartRoutine(Build());
}

engine::Routine BuilderInteractTargetState::Build() {
    co_await engine::WaitSeconds{kBuildSeconds};
    // The target is acted on only after kBuildSeconds have passed, and the product stays in hand
    // until then.
    _machine.ActOnTarget();
    _machine.DestroyHandItem();
    _machine.GoToExit();
}

}  // namespace game
