#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/Sprite.h"
#include "meta/effects/EquipProperty.h"
#include "meta/units/IPushable.h"
#include "meta/units/MetaWarrior.h"

namespace game {

// An arena enemy: its base stats and properties come from its template and grow with the saved
// auto-levelling step. It stands on the layer "Enemy", where the hero's abilities look for it.
class MetaEnemy : public MetaWarrior, public IPushable {
public:
    std::string Name;
    const engine::Sprite* IconSprite = nullptr;
    std::vector<EquipProperty> EquipProperties;
    game::Stats BaseStats;
    engine::Handle<engine::Rigidbody> Rigidbody;

    static constexpr float kHealthMultiplier = 0.8f;
    static constexpr float kOtherMultiplier = 0.6f;

    void ApplyPush(engine::Vector3 direction, float force, float angle) override;

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace game
