#pragma once

#include "infrastructure/enums/EquipPropertyType.h"
#include "infrastructure/enums/RarityType.h"

namespace engine {
class IRandom;
}

namespace game {

// One battle-effect property of a fighter: its base chance in percent and the running chance of the
// current fight, which falls as the property succeeds (bleeding the other way round).
class EquipProperty {
public:
    EquipProperty() = default;
    EquipProperty(game::RarityType rarity, EquipPropertyType type, float chance)
        : _rarityType(rarity), _propertyType(type), _chance(chance), _currentChance(chance) {}

    game::RarityType RarityType() const { return _rarityType; }
    EquipPropertyType PropertyType() const { return _propertyType; }
    float Chance() const { return _chance; }
    float CurrentChance() const { return _currentChance; }
    void SetCurrentChance(float chance) { _currentChance = chance; }

    // Draws 0..99: a success when the current chance is at least the draw; then the chance update.
    bool CanApplyEffect(engine::IRandom& random);
    // The update of a roll, without the roll.
    void UpdateChance(bool isEffectApplied);
    void Init() { _currentChance = _chance; }

    template <class V>
    void Visit(V& v) {
        v("rarityType", _rarityType);
        v("propertyType", _propertyType);
        v("chance", _chance);
    }

private:
    game::RarityType _rarityType = game::RarityType::Common;
    EquipPropertyType _propertyType = EquipPropertyType::Stun;
    float _chance = 0;
    float _currentChance = 0;
};

}  // namespace game
