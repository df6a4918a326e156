#pragma once

namespace game {

// Anything that takes hits: the level's enemies and the arena's fighters.
class IDamageable {
public:
    virtual ~IDamageable() = default;
    // isTap: a tap or a projectile rather than a warrior's blow.
    virtual void ApplyDamage(double damage, bool isTap) = 0;
};

}  // namespace game
