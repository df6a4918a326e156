#pragma once

#include <memory>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/data/Dictionary.h"
#include "infrastructure/enums/EquipmentType.h"
#include "level/units/UnitAnimator.h"

namespace game {

// One attack animation per weapon type.
struct MetaDataWarriorAttackClip {
    EquipmentType Type = EquipmentType::None;
    std::shared_ptr<engine::AnimationClip> Clip;
};

// The animator of arena fighters: its attack follows the weapon worn.
class MetaWarriorAnimator : public UnitAnimator {
public:
    static constexpr std::string_view kHitVisitor = "Hit_Visitor";

    std::vector<MetaDataWarriorAttackClip> AttackClips;

    // The type's clip in place of "Hit_Visitor"; nothing when the type has none.
    void ChangeAttackClip(EquipmentType type);

protected:
    void Awake() override;

private:
    engine::Dictionary<EquipmentType, std::shared_ptr<engine::AnimationClip>> attackClips_;
};

}  // namespace game
