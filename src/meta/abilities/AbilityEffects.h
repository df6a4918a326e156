#pragma once

#include "engine/async/Routine.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "meta/abilities/DataAbility.h"

namespace engine {
class Context;
class Template;
class TemplateInstantiator;
}  // namespace engine

namespace game {

// The fireball: 0.5 s in the hand, then 0.1 s to the target, where it hits, pushes and bursts.
// Without a target it stays in the hand.
class Fireball : public engine::Component {
public:
    static constexpr double kHoldSeconds = 0.5;
    static constexpr float kFlightSeconds = 0.1f;
    static constexpr float kDestroyAfter = 0.2f;

    const engine::Template* Particle = nullptr;

    void Inject(const engine::Resolver& resolver) override;
    void Init(const DataAbility& data, engine::Transform* target, double damage);
    double Damage() const { return damage_; }

private:
    engine::Routine Fly();
    void Complete();

    DataAbility data_;
    engine::Handle<engine::Transform> target_;
    double damage_ = 0;
    bool hit_ = false;
    engine::TemplateInstantiator* instantiator_ = nullptr;
    engine::Context* context_ = nullptr;
};

// The shock around the hero: at most three enemies within its radius are hit and pushed.
class ElectricShock : public engine::Component {
public:
    static constexpr size_t kMaxTargets = 3;

    float Radius = 3;

    void Init(const DataAbility& data, double damage);
    // How many it struck.
    size_t Damage(double damage);

private:
    DataAbility data_;
};

}  // namespace game
