#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/data/Dictionary.h"
#include "meta/effects/BattleEffect.h"
#include "meta/effects/EquipProperty.h"

namespace engine {
class Engine;
class Transform;
}  // namespace engine

namespace game {

// One fighter's battle effects: its properties with their running chances, and the effects it holds
// (at most one of each type). Rolls draw from the engine's random source.
class BattleEffectManager {
public:
    explicit BattleEffectManager(engine::Engine& engine) : engine_(engine) {}

    // Keeps the properties with every running chance back at its base.
    void Init(std::vector<EquipProperty> properties);
    const std::vector<EquipProperty>& Properties() const { return properties_; }

    // The first property of the type; none without one.
    EquipProperty* GetProperty(EquipPropertyType type);
    // On a successful roll of the own property: applied to this fighter, and held when asked (a held
    // one of the type stays).
    void TryApplyEffect(EquipPropertyType type, std::shared_ptr<BattleEffect> effect, bool hold);
    // On a successful roll of the own property: the fighter at the target accepts it.
    void GetApplyTarget(engine::Transform* target, EquipPropertyType type,
                        std::shared_ptr<BattleEffect> effect, bool hold);
    void AcceptEffect(EquipPropertyType type, std::shared_ptr<BattleEffect> effect, bool hold);
    // Nothing for none; else the effect acts, then EffectApplied with its value.
    void ApplyEffect(EquipPropertyType type, const std::shared_ptr<BattleEffect>& effect);

    std::shared_ptr<BattleEffect> GetEffect(EquipPropertyType type) const;
    bool HasEffect(EquipPropertyType type) const { return effects_.Contains(type); }
    void RemoveEffect(EquipPropertyType type) { effects_.Remove(type); }
    // Drops every held effect that is over (a poison with turns left stays).
    void Clear();

    // Halves the property's running chance and returns it; 0 without the property.
    float GetPropertyChance(EquipPropertyType type);
    void ApplyHoldEffect(EquipPropertyType type) { ApplyEffect(type, GetEffect(type)); }

    engine::Event<EquipPropertyType, double>& EffectApplied() { return effectApplied_; }

private:
    bool Roll(EquipPropertyType type);
    void Hold(EquipPropertyType type, std::shared_ptr<BattleEffect> effect);

    engine::Engine& engine_;
    std::vector<EquipProperty> properties_;
    engine::Dictionary<EquipPropertyType, std::shared_ptr<BattleEffect>> effects_;
    engine::Event<EquipPropertyType, double> effectApplied_;
};

}  // namespace game
