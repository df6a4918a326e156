/*
 * Plays the matching animator state, or does nothing without an animator.
 */
#include "meta/units/MetaLevel.h"

namespace game {

void MetaLevel::Init(bool show) {
    if (engine::Animator* animator = Animator.Get())
        animator->Play(show ? "Show" : "Hide");
}

}  // namespace game
