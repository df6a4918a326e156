/*
 * Loads the three ability records, builds an ability from each and runs them in the order they
 * were asked for. The service's event puts a type in the queue, and each UseAbility call takes one
 * from the front. Inject has to come before OnEnable and Init, which use the service and store it
 * finds.
 */
#include "meta/abilities/AbilityManager.h"

#include <algorithm>

#include "engine/core/Console.h"
#include "engine/di/Context.h"
#include "engine/resources/ResourceStore.h"
#include "engine/resources/TemplateInstantiator.h"
#include "meta/abilities/AbilityService.h"
#include "meta/units/MetaPlayer.h"

namespace game {

void AbilityManager::Inject(const engine::Resolver& resolver) {
    service_ = resolver.TryResolve<AbilityService>();
    store_ = resolver.TryResolve<engine::ResourceStore>();
    instantiator_ = resolver.TryResolve<engine::TemplateInstantiator>();
    context_ = &resolver.GetContext();
}

DataAbility AbilityManager::Load(const std::string& path, AbilityType type) const {
    DataAbility data;
    data.SkillType = type;
    // A failed load is logged but not fatal: the ability is still built, from the record as it
    // stands.
    if (!store_ || path.empty() || !store_->LoadRecord(path, data))
        engine::Console::LogError("AbilityManager: no readable ability record at '" + path + "'");
    // Set again after loading, so the type follows from the slot and not from anything the record
    // holds. SkillValue looks the skill up by it.
    data.SkillType = type;
    return data;
}

AbilityContext AbilityManager::ContextFor(MetaPlayer& hero, const DataAbility& data) const {
    AbilityContext made;
    made.Hero = &hero;
    made.Instantiator = instantiator_;
    made.Context = context_;
    // An empty path gives null, and the ability then runs without creating an effect object.
    made.Template = store_ && !data.Template.empty() ? store_->FindTemplate(data.Template) : nullptr;
    return made;
}

void AbilityManager::Init(MetaPlayer& hero) {
    hero_ = &hero;
    const DataAbility healing = Load(HealingData, AbilityType::Healing);
    const DataAbility fireball = Load(FireballData, AbilityType::Fireball);
    const DataAbility shock = Load(ElectricShockData, AbilityType::ElectricShock);
    abilities_.TryAdd(AbilityType::Healing, std::make_shared<HealingAbility>(healing, ContextFor(hero, healing)));
    abilities_.TryAdd(AbilityType::Fireball,
                      std::make_shared<FireballAbility>(fireball, ContextFor(hero, fireball), Hand));
    abilities_.TryAdd(AbilityType::ElectricShock,
                      std::make_shared<ElectricShockAbility>(shock, ContextFor(hero, shock)));
    // The service gets the manager last, when GetAbility can already find the abilities.
    if (service_)
        service_->SetManager(this);
}

void AbilityManager::OnEnable() {
    if (service_)
        used_ = service_->AbilityUsed().Subscribe([this](AbilityType type) { AddInQueue(type); });
}

void AbilityManager::OnDisable() {
    // Ends the subscription, whose callback captures `this`; uses announced while disabled are not
    // queued.
    used_.Reset();
}

bool AbilityManager::AbilityInQueue(AbilityType type) const {
    return std::find(queue_.begin(), queue_.end(), type) != queue_.end();
}

AbilityBase* AbilityManager::GetAbility(AbilityType type) const {
    const std::shared_ptr<AbilityBase>* found = abilities_.Find(type);
    return found ? found->get() : nullptr;
}

// Runs at most one ability per call. After requests for Healing and then Fireball, the first call
// heals and the second throws.
void AbilityManager::UseAbility() {
    if (queue_.empty())
        return;
    const AbilityType type = queue_.front();
    // Removed before the lookup, so a type without an ability is dropped and does not block those
    // behind it.
    queue_.pop_front();
    AbilityBase* ability = GetAbility(type);
    if (!ability)
        return;
    MetaPlayer* hero = hero_.Get();
    // The target is taken when the ability runs, not when it was queued, so it is the one the hero
    // has now.
    ability->SetTarget(hero ? hero->Target.Get() : nullptr);
    ability->Execute();
}

}  // namespace game
