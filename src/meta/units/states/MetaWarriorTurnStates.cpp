/*
 * Plays a fighter's turn as a chain of states that share the fighter's BattleEffectManager. The
 * start state spends a stun or applies regeneration and poison, then calls Move. The attack state
 * runs as a routine, hits halfway through the clip and passes on to the post-attack state, which
 * rolls effects onto the target and goes straight to the end state. There the combo roll decides
 * whether the fighter keeps the right to attack or ChangeTurn hands the turn to the target. The
 * states look up the fighter through the machine and cope with its absence.
 */
#include "meta/units/states/MetaWarriorTurnStates.h"

#include <memory>

#include "engine/animation/Animator.h"
#include "meta/battle/IMetaBattleService.h"
#include "meta/effects/BattleEffect.h"
#include "meta/effects/HealEffects.h"
#include "meta/effects/PoisonEffect.h"
#include "meta/units/MetaWarrior.h"
#include "meta/units/states/MetaWarriorStateMachine.h"

namespace game {

namespace {

// Halves the property's running chance; the new percent, or 0 without the property.
float Decay(BattleEffectManager& effects, EquipPropertyType type) {
    // The halving happens before the value is used, so an effect never acts at its full starting
    // chance: 40 gives 20 on the first call, then 10, then 5.
    EquipProperty* property = effects.GetProperty(type);
    if (!property)
        return 0;
    property->SetCurrentChance(property->CurrentChance() * 0.5f);
    return property->CurrentChance();
}

}  // namespace

MetaWarriorState::MetaWarriorState(MetaWarriorStateMachine& stateMachine, UnitBaseStateFactory& stateFactory)
    : UnitBaseState(stateMachine, stateFactory), _machine(stateMachine) {}

void MetaWarriorStartTurnState::EnterState() {
    MetaWarrior* warrior = _machine.Warrior();
    if (!warrior || !warrior->Target.Get() || !warrior->EffectManager()) {
        _machine.Idle();
        return;
    }
    BattleEffectManager& effects = *warrior->EffectManager();
    // The stun is removed before the turn is handed over, so it costs one turn and not the next
    // one too. CanAttack, the regeneration decay and the poison tick are all skipped on this path.
    if (effects.HasEffect(EquipPropertyType::Stun)) {
        effects.RemoveEffect(EquipPropertyType::Stun);
        if (IMetaBattleService* battle = _machine.BattleService())
            battle->ChangeTurn(warrior->Target.Get());
        return;
    }
    warrior->CanAttack = true;
    const float regeneration = Decay(effects, EquipPropertyType::Regeneration);
    // Regeneration ends once the halved chance falls below 1: a chance of 3 heals with 1.5 this
    // turn, and the next turn's 0.75 does nothing.
    if (regeneration >= 1)
        effects.ApplyEffect(EquipPropertyType::Regeneration,
                            std::make_shared<RegenerationEffect>(warrior->HealthShared(), regeneration));
    // Applies the poison already held by this fighter again, which is its tick for the turn; the
    // opponent's post-attack state put it there.
    effects.ApplyEffect(EquipPropertyType::Poison, effects.GetEffect(EquipPropertyType::Poison));
    _machine.Move();
}

void MetaWarriorAttackState::EnterState() {
    routine_ = _machine.StartRoutine(AttackRoutine());
}

// Leaving combat in mid-swing stops the routine before Idle, so a hit that is still waiting for
// the clip's midpoint does not land.
void MetaWarriorAttackState::UpdateState() {
    const MetaWarrior* warrior = _machine.Warrior();
    if (warrior && warrior->InCombat())
        return;
    _machine.StopRoutine(routine_);
    _machine.Idle();
}

void MetaWarriorAttackState::ExitState() {
    _machine.StopRoutine(routine_);
}

engine::Routine MetaWarriorAttackState::AttackRoutine() {
    MetaWarrior* warrior = _machine.Warrior();
    UnitAnimator* animator = warrior ? warrior->Animator.Get() : nullptr;
    if (animator) {
        if (engine::Animator* a = animator->GetAnimator())
            a->Rebind();
        animator->Play("Attack");
    }
    // The clip's duration is read only after this wait, so that the animator has had the frame to
    // take up the Attack clip.
    co_await engine::WaitEndOfFrame{};
    // The fighter and its animator can go away while the routine is suspended, so both are looked
    // up again after a wait instead of keeping the old pointers.
    warrior = _machine.Warrior();
    animator = warrior ? warrior->Animator.Get() : nullptr;
    // Half the clip passes before the hit and half after: a clip of 1.2 seconds hits at 0.6.
    // Without an animator both waits are zero and the attack still goes through.
    co_await engine::WaitSeconds{animator ? animator->GetClipDuration() / 2 : 0.0};
    warrior = _machine.Warrior();
    if (warrior && warrior->EffectManager()) {
        BattleEffectManager& effects = *warrior->EffectManager();
        // Both rolls come before Attack, so that the hit can take their effects into account.
        effects.TryApplyEffect(EquipPropertyType::CriticalDamage, std::make_shared<CriticalDamageEffect>(),
                               true);
        effects.TryApplyEffect(EquipPropertyType::Bleeding, std::make_shared<BleedingEffect>(), true);
        warrior->Attack();
    }
    animator = warrior ? warrior->Animator.Get() : nullptr;
    co_await engine::WaitSeconds{animator ? animator->GetClipDuration() / 2 : 0.0};
    _machine.SwitchState<MetaWarriorPostAttackState>();
}

void MetaWarriorPostAttackState::EnterState() {
    MetaWarrior* warrior = _machine.Warrior();
    if (warrior && warrior->EffectManager()) {
        BattleEffectManager& effects = *warrior->EffectManager();
        effects.GetApplyTarget(warrior->Target.Get(), EquipPropertyType::Poison,
                               std::make_shared<PoisonEffect>(*warrior), true);
        effects.GetApplyTarget(warrior->Target.Get(), EquipPropertyType::Stun, std::make_shared<StunEffect>(),
                               true);
    }
    // Runs even without a fighter or effects; the end state makes the same check and goes idle.
    _machine.SwitchState<MetaWarriorEndTurnState>();
}

void MetaWarriorEndTurnState::EnterState() {
    MetaWarrior* warrior = _machine.Warrior();
    if (!warrior || !warrior->EffectManager()) {
        _machine.Idle();
        return;
    }
    BattleEffectManager& effects = *warrior->EffectManager();
    IMetaBattleService* battle = _machine.BattleService();
    // Must come before the HasEffect test below, which reads the result of this roll.
    effects.TryApplyEffect(EquipPropertyType::Combo, std::make_shared<ComboEffect>(), true);
    // The chance is halved even when the hit was dodged; a dodge only withholds the healing.
    // Without a fight service the hit counts as not dodged.
    const float steal = Decay(effects, EquipPropertyType::HealthSteal);
    if (steal >= 1 && !(battle && battle->HasDodgeEffect()))
        effects.ApplyEffect(
            EquipPropertyType::HealthSteal,
            std::make_shared<StealHealthEffect>(warrior->HealthShared(),
                                                warrior->Stats.GetStatValue(StatType::Damage), steal));
    // With a combo ChangeTurn is not called, so the turn stays here and the fighter may attack
    // again.
    if (effects.HasEffect(EquipPropertyType::Combo)) {
        warrior->CanAttack = true;
    } else {
        warrior->CanAttack = false;
        if (battle)
            battle->ChangeTurn(warrior->Target.Get());
    }
    // Clearing has to wait until the combo has been read, or the extra attack would be lost.
    effects.Clear();
    _machine.Move();
}

}  // namespace game
