#pragma once

#include "engine/async/Routine.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace game {

// A scene component that applies an effect to an object.
class BattleEffectHandler : public engine::Component {
public:
    virtual void ApplyEffect() = 0;
};

// Hits its target every TickInterval seconds of game time for Duration seconds, as ordinary hits.
// Nothing in the duel starts one; it is there for content that wants timed damage.
class PeriodicDamageEffectHandler : public BattleEffectHandler {
public:
    float Duration = 0;
    float TickInterval = 1;
    double DamagePerTick = 0;
    engine::Handle<engine::GameObject> Target;

    // Starts over when running.
    void ApplyEffect() override;
    void StopEffect();

private:
    engine::Routine Ticks();

    engine::RoutineHandle routine_;
};

class BleedingEffectHandler : public PeriodicDamageEffectHandler {};
class PoisonEffectHandler : public PeriodicDamageEffectHandler {};

}  // namespace game
