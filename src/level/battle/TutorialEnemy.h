#pragma once

#include "level/battle/Enemy.h"

namespace game {

// The enemy of the battle tutorial: the guide's arrow over it goes away after a few taps, or at
// its death.
class TutorialEnemy : public Enemy {
public:
    int TapsNeeded = 3;

    void ApplyDamage(double damage, bool isTap) override;
    void Die() override;

    int TapsCounted() const { return tapsCounted_; }

private:
    // Switches off the arrow's link, which takes the arrow away.
    void DisableLink();

    int tapsCounted_ = 0;
};

}  // namespace game
