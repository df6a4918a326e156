#pragma once

#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Component.h"

namespace game {

// An enemy's striking weapon: its collider is on only while a strike is under way.
class EnemyWeapon : public engine::Component {
public:
    engine::Handle<engine::Collider> Collider;
    bool EnabledAtStart = false;

    void Enable(bool enabled);

protected:
    void Start() override;
    // A warrior it touches dies.
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
