#pragma once

#include <memory>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/data/Dictionary.h"
#include "level/units/DataWarriorAttackClip.h"
#include "level/units/UnitAnimator.h"

namespace game {

// The staff's animator: one work animation per product type.
class CashierAnimator : public UnitAnimator {
public:
    // From the template; the animator's own controller when left empty.
    std::shared_ptr<engine::RuntimeAnimatorController> _runtimeAnimatorController;
    std::vector<DataWarriorAttackClip> _workClips;

    // Back to the base controller with the type's clip as "Work"; nothing when the type has none.
    void ChangeClip(WorkshopType type);
    using UnitAnimator::ChangeClip;
    bool HasWorkClip(WorkshopType type) const { return _workAnimations.Contains(type); }

protected:
    void Start() override;

private:
    void BuildWorkAnimations();

    engine::Dictionary<WorkshopType, std::shared_ptr<engine::AnimationClip>> _workAnimations;
    bool built_ = false;
};

}  // namespace game
