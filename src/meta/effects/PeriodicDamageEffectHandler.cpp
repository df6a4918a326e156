#include "meta/effects/PeriodicDamageEffectHandler.h"

#include "level/battle/IDamageable.h"

namespace game {

void PeriodicDamageEffectHandler::ApplyEffect() {
    StopEffect();
    routine_ = StartRoutine(Ticks());
}

void PeriodicDamageEffectHandler::StopEffect() {
    StopRoutine(routine_);
    routine_ = {};
}

engine::Routine PeriodicDamageEffectHandler::Ticks() {
    // A tick interval of 0 or less would hit every frame for ever; one frame a tick at the least.
    const float interval = TickInterval > 0 ? TickInterval : 0;
    float elapsed = 0;
    while (elapsed < Duration) {
        co_await engine::WaitSeconds{interval};
        if (engine::GameObject* target = Target.Get()) {
            if (auto* damageable = target->GetComponent<IDamageable>())
                damageable->ApplyDamage(DamagePerTick, false);
        }
        elapsed += interval > 0 ? interval : 1;
    }
}

}  // namespace game
