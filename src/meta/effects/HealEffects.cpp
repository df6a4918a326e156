/*
 * Works out a percentage heal, stores it as the effect's value, then adds it to the health.
 */
#include "meta/effects/HealEffects.h"

#include "meta/units/Health.h"

namespace game {

void RegenerationEffect::ApplyEffect() {
    if (!health_)
        return;
    SetValue(health_->MaxValue() / 100 * percent_);
    health_->Plus(Value());
}

void StealHealthEffect::ApplyEffect() {
    if (!health_)
        return;
    SetValue(damage_ / 100 * percent_);
    health_->Plus(Value());
}

}  // namespace game
