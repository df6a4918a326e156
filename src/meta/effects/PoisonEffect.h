#pragma once

#include "engine/core/Object.h"
#include "meta/effects/BattleEffect.h"

namespace game {

class MetaWarrior;

// Put on the attacker's target: the first application deals nothing; each later one, at the victim's
// turn starts, deals 10 % of the victim's current health without a hit reaction or a death check.
class PoisonEffect : public BattleEffect {
public:
    static constexpr int kMaxTurns = 4;
    static constexpr double kPercent = 10;

    // The victim is the attacker's target at this moment.
    explicit PoisonEffect(const MetaWarrior& attacker);

    void ApplyEffect() override;
    bool IsOver() const override { return turns_ <= 0; }
    int TurnsLeft() const { return turns_; }

private:
    engine::Handle<MetaWarrior> victim_;
    int turns_ = kMaxTurns;
    bool applied_ = false;
};

}  // namespace game
