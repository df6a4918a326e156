/*
 * Indexes the attack clips by weapon type on Awake for later swaps; of two entries with one type,
 * the first stays.
 */
#include "meta/units/MetaWarriorAnimator.h"

namespace game {

void MetaWarriorAnimator::Awake() {
    for (const MetaDataWarriorAttackClip& clip : AttackClips)
        attackClips_.TryAdd(clip.Type, clip.Clip);
}

void MetaWarriorAnimator::ChangeAttackClip(EquipmentType type) {
    if (const auto* clip = attackClips_.Find(type))
        ChangeClip(*clip, kHitVisitor);
}

}  // namespace game
