#pragma once

#include "engine/scene/Component.h"

namespace game {

// The big monster's fist: whatever damageable thing it meets takes 1000.
class MonsterWeapon : public engine::Component {
public:
    static constexpr double kDamage = 1000;

protected:
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
