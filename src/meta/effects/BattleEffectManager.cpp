/*
 * Decides whether a fighter's properties trigger and carries the resulting effects to itself or to
 * another fighter. A roll on the own property comes first, then the effect acts and is announced,
 * and last it may be held until Clear or RemoveEffect drops it.
 */
#include "meta/effects/BattleEffectManager.h"

#include <vector>

#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "meta/units/MetaWarrior.h"

namespace game {

void BattleEffectManager::Init(std::vector<EquipProperty> properties) {
    properties_ = std::move(properties);
    for (EquipProperty& property : properties_)
        property.Init();
}

// The pointer leads into properties_, so it must not be kept across another Init.
EquipProperty* BattleEffectManager::GetProperty(EquipPropertyType type) {
    for (EquipProperty& property : properties_) {
        if (property.PropertyType() == type)
            return &property;
    }
    return nullptr;
}

bool BattleEffectManager::Roll(EquipPropertyType type) {
    EquipProperty* property = GetProperty(type);
    // Each roll also moves the running chance, even on a failure, so call this once per attempt.
    // Without the property nothing is drawn.
    return property && property->CanApplyEffect(engine_.Random());
}

void BattleEffectManager::TryApplyEffect(EquipPropertyType type, std::shared_ptr<BattleEffect> effect,
                                         bool hold) {
    if (!Roll(type))
        return;
    ApplyEffect(type, effect);
    if (hold)
        Hold(type, std::move(effect));
}

void BattleEffectManager::GetApplyTarget(engine::Transform* target, EquipPropertyType type,
                                         std::shared_ptr<BattleEffect> effect, bool hold) {
    MetaWarrior* warrior = target ? target->GetGameObject().GetComponent<MetaWarrior>() : nullptr;
    // Checked before the roll, so a missing target leaves the running chance untouched.
    if (!warrior || !warrior->EffectManager())
        return;
    if (Roll(type))
        warrior->EffectManager()->AcceptEffect(type, std::move(effect), hold);
}

void BattleEffectManager::AcceptEffect(EquipPropertyType type, std::shared_ptr<BattleEffect> effect,
                                       bool hold) {
    ApplyEffect(type, effect);
    if (hold)
        Hold(type, std::move(effect));
}

void BattleEffectManager::ApplyEffect(EquipPropertyType type, const std::shared_ptr<BattleEffect>& effect) {
    if (!effect)
        return;
    // Must run before Value is read, since the healing effects work out their value inside it.
    effect->ApplyEffect();
    effectApplied_.Raise(type, effect->Value());
}

void BattleEffectManager::Hold(EquipPropertyType type, std::shared_ptr<BattleEffect> effect) {
    if (effect)
        effects_.TryAdd(type, std::move(effect));
}

std::shared_ptr<BattleEffect> BattleEffectManager::GetEffect(EquipPropertyType type) const {
    const std::shared_ptr<BattleEffect>* held = effects_.Find(type);
    return held ? *held : nullptr;
}

void BattleEffectManager::Clear() {
    // Finished types are collected first, so the dictionary is not changed while it is being
    // walked.
    std::vector<EquipPropertyType> over;
    for (const auto& [type, effect] : effects_) {
        if (effect->IsOver())
            over.push_back(type);
    }
    for (EquipPropertyType type : over)
        effects_.Remove(type);
}

float BattleEffectManager::GetPropertyChance(EquipPropertyType type) {
    EquipProperty* property = GetProperty(type);
    if (!property)
        return 0;
    // This changes the state on each call: a chance of 40 gives 20, then 10.
    property->SetCurrentChance(property->CurrentChance() * 0.5f);
    return property->CurrentChance();
}

}  // namespace game
