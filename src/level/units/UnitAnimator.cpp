/*
 * Passes a unit's animation requests on to the engine animator behind the handle, which is fetched
 * anew on each call. Walk, Work, Up and RollingCart set bool parameters, which hold until a caller
 * clears them, while the other actions play a state by its name. A name or number that the unit's
 * controller does not know is not checked here.
 */
#include "level/units/UnitAnimator.h"

#include <fmt/format.h>

#include "infrastructure/audio/AnimatorExtensions.h"

namespace game {

void UnitAnimator::Walk(bool value) {
    if (engine::Animator* a = _animator.Get())
        a->SetBool(_move, value);
}

void UnitAnimator::Work(bool value) {
    if (engine::Animator* a = _animator.Get())
        a->SetBool(_work, value);
}

void UnitAnimator::Up(bool value) {
    if (engine::Animator* a = _animator.Get())
        a->SetBool(_up, value);
}

void UnitAnimator::Attack(int number) {
    engine::Animator* a = _animator.Get();
    if (!a)
        return;
    // Rebinding comes before Play, so the attack starts from the default pose and not from
    // whatever was playing.
    a->Rebind();
    if (number == 0) {
        a->Play(_attack);
    } else {
        // Number 2 plays "Attack2", so the controller needs a state for each number that callers
        // pass.
        a->Play(fmt::format("Attack{0}", number));
    }
}

void UnitAnimator::ApplyDamage() {
    engine::Animator* a = _animator.Get();
    if (!a)
        return;
    a->Rebind();
    a->Play(_applyDamage);
}

void UnitAnimator::Die() {
    Play(_die);
}

void UnitAnimator::ShowWeapon() {
    Play(_showWeapon);
}

void UnitAnimator::PushCart() {
    Play(_pushCart);
}

void UnitAnimator::RollingCart(bool value) {
    if (engine::Animator* a = _animator.Get())
        a->SetBool(_rollingCart, value);
}

void UnitAnimator::Destruction(int number) {
    Play(fmt::format("Gades_destruction{0}", number));
}

float UnitAnimator::GetClipDuration() const {
    const engine::Animator* a = _animator.Get();
    // Without an animator the duration is 0, so a caller that waits for the clip waits no time.
    return a ? AnimatorExtensions::GetClipDuration(*a, 0) : 0.0f;
}

void UnitAnimator::ChangeClip(std::shared_ptr<engine::AnimationClip> clip, std::string_view name) {
    if (engine::Animator* a = _animator.Get())
        AnimatorExtensions::SetClip(*a, std::move(clip), name);
}

void UnitAnimator::Play(std::string_view name) {
    if (engine::Animator* a = _animator.Get())
        a->Play(name);
}

}  // namespace game
