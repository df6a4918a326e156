/*
 * Indexes the work clips by product type once, then swaps in the one that matches the product
 * being made.
 */
#include "level/staff/CashierAnimator.h"

#include "engine/animation/Animator.h"

namespace game {

void CashierAnimator::Start() {
    BuildWorkAnimations();
}

void CashierAnimator::BuildWorkAnimations() {
    if (built_)
        return;
    built_ = true;
    // Captured during the single build, before ChangeClip swaps any clip, so it remains the base
    // to return to.
    if (!_runtimeAnimatorController) {
        if (engine::Animator* animator = GetAnimator())
            _runtimeAnimatorController = animator->Controller();
    }
    for (const DataWarriorAttackClip& work : _workClips) {
        if (work.Clip)
            _workAnimations[work.Type] = work.Clip;
    }
}

void CashierAnimator::ChangeClip(WorkshopType type) {
    // Covers a call that comes before Start; built_ makes later builds return at once.
    BuildWorkAnimations();
    const std::shared_ptr<engine::AnimationClip>* clip = _workAnimations.Find(type);
    if (!clip)
        return;
    engine::Animator* animator = GetAnimator();
    if (!animator)
        return;
    if (_runtimeAnimatorController)
        animator->SetController(_runtimeAnimatorController);
    UnitAnimator::ChangeClip(*clip, _work);
}

}  // namespace game
