#pragma once

#include <map>
#include <vector>

#include "infrastructure/enums/WorkshopType.h"
#include "level/units/DataWarriorAttackClip.h"
#include "level/units/UnitAnimator.h"

namespace game {

// A warrior's animator: its attack swings the weapon it carries.
class WarriorAnimator : public UnitAnimator {
public:
    // The attack state whose clip a weapon replaces.
    static constexpr std::string_view kAttackState = "Hit_Visitor";

    std::vector<DataWarriorAttackClip> _attackClips;

    // Puts the product's attack clip in; a product without one leaves the current clip.
    void ChangeAttackClip(WorkshopType type);

protected:
    void Start() override;

private:
    std::map<WorkshopType, std::shared_ptr<engine::AnimationClip>> _clips;
};

}  // namespace game
