#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/scene/Transform.h"
#include "infrastructure/ticks/Timer.h"
#include "meta/abilities/DataAbility.h"

namespace engine {
class Context;
class Template;
class TemplateInstantiator;
}  // namespace engine

namespace game {

class MetaPlayer;

// What every ability needs of the scene: the hero, where templates come from.
struct AbilityContext {
    engine::Handle<MetaPlayer> Hero;
    engine::TemplateInstantiator* Instantiator = nullptr;
    engine::Context* Context = nullptr;
    // The record's template, resolved; none without one.
    const engine::Template* Template = nullptr;
};

// One of the hero's abilities: Execute does its effect, starts its reload and plays its animation.
// The reload only counts down; the ability's button is what blocks taps.
class AbilityBase {
public:
    AbilityBase(DataAbility data, AbilityContext context) : data_(std::move(data)), context_(context) {}
    virtual ~AbilityBase();

    const DataAbility& Data() const { return data_; }
    void SetTarget(engine::Transform* target) { target_ = target; }
    engine::Transform* Target() const { return target_.Get(); }
    virtual void Execute();
    // Seconds of the reload left; 0 once it ran out.
    float ReloadLeft() const;

    // With the reload's seconds.
    engine::Event<float>& StartReloaded() { return startReloaded_; }

protected:
    virtual const char* AnimName() const = 0;
    // The arena skill's saved value of this ability, in percent.
    double SkillValue() const;
    MetaPlayer* Hero() const;

    DataAbility data_;
    AbilityContext context_;
    engine::Handle<engine::Transform> target_;

private:
    engine::Handle<Timer> reload_;
    engine::Event<float> startReloaded_;
};

// A projectile from the hand to the target for the hero's damage x the skill's percent.
class FireballAbility : public AbilityBase {
public:
    FireballAbility(DataAbility data, AbilityContext context, engine::Handle<engine::Transform> hand)
        : AbilityBase(std::move(data), context), hand_(hand) {}
    void Execute() override;

protected:
    const char* AnimName() const override { return "Fireball"; }

private:
    engine::Handle<engine::Transform> hand_;
};

// Heals the hero's maximum health x the skill's percent plus the record's value.
class HealingAbility : public AbilityBase {
public:
    using AbilityBase::AbilityBase;
    void Execute() override;
    double Amount() const;

protected:
    const char* AnimName() const override { return "ShowWeapon"; }
};

// Strikes every enemy near the hero for its damage x the skill's percent.
class ElectricShockAbility : public AbilityBase {
public:
    using AbilityBase::AbilityBase;
    void Execute() override;

protected:
    const char* AnimName() const override { return "ShowWeapon"; }
};

}  // namespace game
