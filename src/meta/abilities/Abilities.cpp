/*
 * Carries out the hero's three abilities. Each override works out its amount from the hero's stats
 * or health and the saved skill value, creates its effect from the record's template, and then
 * calls the base Execute, which starts the reload and the animation. Without a hero nothing
 * happens; without a template the effect object is left out but the reload still runs. The target
 * has to be set before Execute, because the fireball reads it there.
 */
#include "meta/abilities/Abilities.h"

#include "engine/resources/TemplateInstantiator.h"
#include "engine/scene/GameObject.h"
#include "infrastructure/save/SaveLoadService.h"
#include "infrastructure/shared/GameExtensions.h"
#include "infrastructure/shared/GameProperties.h"
#include "meta/abilities/AbilityEffects.h"
#include "meta/units/MetaPlayer.h"

namespace game {

MetaPlayer* AbilityBase::Hero() const {
    return context_.Hero.Get();
}

// The handle does not own the timer, so dropping it alone would leave the countdown running.
AbilityBase::~AbilityBase() {
    if (Timer* reload = reload_.Get())
        reload->Stop(false);
}

// Goes from ability type to skill type to the saved record; a gap at either step gives 0, and the
// percentage part of the effect is then 0 too.
double AbilityBase::SkillValue() const {
    const MetaSkillType* skill = GameProperties::AbilitiesMap().Find(data_.SkillType);
    const SkillPersistentData* saved =
        skill ? SaveLoadService::Storage().GeneralData->MetaData.Skills.Find(*skill) : nullptr;
    return saved ? saved->Value : 0;
}

float AbilityBase::ReloadLeft() const {
    const Timer* reload = reload_.Get();
    return reload ? reload->RemainingSeconds() : 0;
}

void AbilityBase::Execute() {
    MetaPlayer* hero = Hero();
    if (!hero)
        return;
    // The previous timer is stopped before its handle is overwritten, since nothing here could
    // reach it afterwards.
    if (Timer* old = reload_.Get())
        old->Stop(false);
    // The new timer is in place before the event is raised, so a listener that asks ReloadLeft
    // reads this reload.
    reload_ = &GameExtensions::CreateTimer(hero->GetEngine(), data_.ReloadTime, [] {});
    startReloaded_.Raise(data_.ReloadTime);
    if (UnitAnimator* animator = hero->Animator.Get())
        animator->Play(AnimName());
}

void FireballAbility::Execute() {
    MetaPlayer* hero = Hero();
    engine::Transform* hand = hand_.Get();
    if (!hero)
        return;
    // With a Damage stat of 50 and a skill value of 120 this is 50 * 120 / 100 = 60.
    const double damage = hero->Stats.GetStatValue(StatType::Damage) * SkillValue() / 100;
    if (context_.Template && context_.Instantiator && context_.Context) {
        // Without a hand the fireball starts under the hero itself.
        engine::GameObject* parent = hand ? &hand->GetGameObject() : &hero->GetGameObject();
        engine::GameObject* made = context_.Instantiator->Instantiate(*context_.Template, *context_.Context, parent);
        if (auto* fireball = made ? made->GetComponent<Fireball>() : nullptr)
            fireball->Init(data_, target_.Get(), damage);
    }
    AbilityBase::Execute();
}

// Maximum health 200, skill value 15 and record value 10 give 200 * 15 / 100 + 10 = 40. Without a
// hero or health it is 0.
double HealingAbility::Amount() const {
    const MetaPlayer* hero = Hero();
    const game::Health* health = hero ? hero->Health() : nullptr;
    return health ? health->MaxValue() * SkillValue() / 100 + data_.Value : 0;
}

void HealingAbility::Execute() {
    MetaPlayer* hero = Hero();
    if (!hero)
        return;
    if (game::Health* health = hero->Health())
        health->Plus(Amount());
    if (context_.Template && context_.Instantiator && context_.Context)
        context_.Instantiator->Instantiate(*context_.Template, *context_.Context, &hero->GetGameObject());
    AbilityBase::Execute();
}

void ElectricShockAbility::Execute() {
    MetaPlayer* hero = Hero();
    if (!hero)
        return;
    const double damage = hero->Stats.GetStatValue(StatType::Damage) * SkillValue() / 100;
    if (context_.Template && context_.Instantiator && context_.Context) {
        engine::GameObject* made =
            context_.Instantiator->Instantiate(*context_.Template, *context_.Context, &hero->GetGameObject());
        if (auto* shock = made ? made->GetComponent<ElectricShock>() : nullptr)
            shock->Init(data_, damage);
    }
    AbilityBase::Execute();
}

}  // namespace game
