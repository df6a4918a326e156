/*
 * Gives and takes the hits of a duel. Attack works out the damage from the fighter's stats and
 * active effects and hands it to the target's ApplyDamage, which tries a dodge, lowers the health
 * and raises StateChanged with the reaction or death state; the attacker then pushes whatever is
 * still its target. The effects exist from Awake and the health from CommonStart, so a hit that
 * comes in between is ignored.
 */
#include "meta/units/MetaWarrior.h"

#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "meta/effects/BattleEffect.h"
#include "meta/ui/MetaUIHealthBar.h"
#include "meta/units/IPushable.h"
#include "meta/units/MetaWarriorArgs.h"
#include "meta/units/states/MetaWarriorApplyDamageState.h"
#include "meta/units/states/MetaWarriorDieState.h"

namespace game {

void MetaWarrior::Awake() {
    effectManager_ = std::make_shared<BattleEffectManager>(GetEngine());
}

void MetaWarrior::CommonStart() {
    const double value = Stats.GetStatValue(StatType::Health);
    health_ = std::make_shared<game::Health>(value, value);
    if (MetaUIHealthBar* bar = HealthBar.Get()) {
        bar->Init(health_, effectManager_);
        // The flag is applied here as well, so a SetInCombat call made before the start still
        // holds.
        bar->GetGameObject().SetActive(inCombat_);
    }
}

void MetaWarrior::SetInCombat(bool inCombat) {
    inCombat_ = inCombat;
    if (MetaUIHealthBar* bar = HealthBar.Get())
        bar->GetGameObject().SetActive(inCombat);
}

void MetaWarrior::ApplyDamage(double damage, bool isTap) {
    if (dying_ || !health_ || !effectManager_)
        return;
    // The dodge of an earlier hit is dropped first, so that the check below answers for this hit
    // alone.
    effectManager_->RemoveEffect(EquipPropertyType::Dodge);
    effectManager_->TryApplyEffect(EquipPropertyType::Dodge, std::make_shared<DodgeEffect>(), true);
    if (effectManager_->HasEffect(EquipPropertyType::Dodge))
        return;
    health_->Reduce(damage);
    if (isTap)
        return;
    // The limit is 1, not 0: a fighter left with 0.6 health dies, one left with exactly 1 plays
    // the hit reaction.
    if (health_->Value() >= 1) {
        stateChanged_.Raise(
            *this, std::make_shared<MetaWarriorArgs>(StateKey::Of<MetaWarriorApplyDamageState>(), Stats));
        return;
    }
    // Set before the raise, so a hit that lands while the listeners run cannot ask for death a
    // second time.
    dying_ = true;
    stateChanged_.Raise(*this, std::make_shared<UnitArgs>(StateKey::Of<MetaWarriorDieState>()));
}

void MetaWarrior::Attack() {
    engine::Transform* target = Target.Get();
    if (!target || !effectManager_)
        return;
    const bool critical = effectManager_->HasEffect(EquipPropertyType::CriticalDamage);
    const bool bleeding = effectManager_->HasEffect(EquipPropertyType::Bleeding);
    const double d = Stats.GetStatValue(StatType::Damage);
    engine::GameObject& opponent = target->GetGameObject();
    const auto* warrior = opponent.GetComponent<MetaWarrior>();
    const double maxHealth = warrior && warrior->Health() ? warrior->Health()->MaxValue() : 0;
    double damage = d;
    // Bleeding replaces the Damage stat with a share of the target's maximum health: of 200 it
    // takes 50, or 100 when also critical. A target that is no MetaWarrior counts as 0 here.
    if (bleeding)
        damage = maxHealth / 100 * (critical ? 50 : 25);
    else if (critical)
        damage = 2 * d;
    if (auto* damageable = opponent.GetComponent<IDamageable>())
        damageable->ApplyDamage(damage, false);
    // The hit may have ended the fight and taken the target away.
    engine::Transform* still = Target.Get();
    if (!still)
        return;
    if (auto* pushable = still->GetGameObject().GetComponent<IPushable>())
        pushable->ApplyPush(GetTransform().Forward(), PushForce, PushAngle);
}

}  // namespace game

namespace game {

void MetaWarrior::PushBack(engine::Rigidbody* body, float force, float angle) const {
    if (!body)
        return;
    const engine::Vector3 back = GetTransform().Forward() * -1.0f;
    const engine::Vector3 direction = engine::Quaternion::AngleAxis(angle, engine::Vector3(0, 1, 0)) * back;
    body->AddForce(direction * force, engine::ForceMode::VelocityChange);
}

}  // namespace game
