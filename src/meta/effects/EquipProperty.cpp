/*
 * Rolls a property's chance and adjusts it for the next roll.
 */
#include "meta/effects/EquipProperty.h"

#include "engine/core/Random.h"

namespace game {

bool EquipProperty::CanApplyEffect(engine::IRandom& random) {
    const int drawn = random.Range(0, 100);
    const bool success = _currentChance >= static_cast<float>(drawn);
    UpdateChance(success);
    return success;
}

void EquipProperty::UpdateChance(bool isEffectApplied) {
    // From a base of 30, bleeding doubles to 60 on a failure and drops to 15 on a success.
    if (_propertyType == EquipPropertyType::Bleeding) {
        _currentChance = isEffectApplied ? _chance * 0.5f : _currentChance * 2;
        return;
    }
    _currentChance = isEffectApplied ? _currentChance * 0.5f : _chance;
}

}  // namespace game
