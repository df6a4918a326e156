#pragma once

#include "engine/scene/Component.h"
#include "level/battle/IDamageable.h"

namespace game {

// A fighter of a battle level: its configured hit points and what it does when hit.
class BattleUnit : public engine::Component, public IDamageable {
public:
    // The configured (maximum) hit points.
    double Health = 0;

    // Loses the damage from Health and dies at 0.
    void ApplyDamage(double damage, bool isTap) override;
    virtual void Attack(double damage, int number) = 0;
    virtual void Die() = 0;
};

}  // namespace game
