#pragma once

#include <memory>

#include "meta/effects/BattleEffect.h"

namespace game {

class Health;

// Heals a percentage of the fighter's maximum health.
class RegenerationEffect : public BattleEffect {
public:
    RegenerationEffect(std::shared_ptr<Health> health, float percent)
        : health_(std::move(health)), percent_(percent) {}
    void ApplyEffect() override;

private:
    std::shared_ptr<Health> health_;
    float percent_;
};

// Heals a percentage of the fighter's damage.
class StealHealthEffect : public BattleEffect {
public:
    StealHealthEffect(std::shared_ptr<Health> health, double damage, float percent)
        : health_(std::move(health)), damage_(damage), percent_(percent) {}
    void ApplyEffect() override;

private:
    std::shared_ptr<Health> health_;
    double damage_;
    float percent_;
};

}  // namespace game
