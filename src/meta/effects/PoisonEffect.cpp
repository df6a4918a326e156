/*
 * Binds to the attacker's target at construction, then each effective ApplyEffect call uses up one
 * turn until IsOver reports true.
 */
#include "meta/effects/PoisonEffect.h"

#include "engine/scene/GameObject.h"
#include "meta/units/Health.h"
#include "meta/units/MetaWarrior.h"

namespace game {

PoisonEffect::PoisonEffect(const MetaWarrior& attacker) {
    if (engine::Transform* target = attacker.Target.Get())
        victim_ = target->GetGameObject().GetComponent<MetaWarrior>();
}

void PoisonEffect::ApplyEffect() {
    if (!applied_) {
        applied_ = true;
        SetValue(1);
        // The opening application spends a turn too, so of 4 turns 3 are left to deal damage.
        --turns_;
        return;
    }
    MetaWarrior* victim = victim_.Get();
    if (turns_ <= 0 || !victim || !victim->Health())
        return;
    const double damage = victim->Health()->Value() / 100 * kPercent;
    SetValue(damage);
    victim->ApplyDamage(damage, true);
    --turns_;
}

}  // namespace game
