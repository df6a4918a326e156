#pragma once

#include <memory>
#include <string_view>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace game {

// The animation calls every unit makes, over the unit's animator. Without an animator they do
// nothing.
class UnitAnimator : public engine::Component {
public:
    void Walk(bool value);
    void Work(bool value);
    void Up(bool value);
    // From the default pose: "Attack" for 0, else "Attack<number>".
    void Attack(int number);
    void ApplyDamage();
    void Die();
    void ShowWeapon();
    void PushCart();
    void RollingCart(bool value);
    void Destruction(int number);
    // Seconds of the state the first layer is in now; callers wait this long for it to end.
    float GetClipDuration() const;
    void SetAnimator(engine::Animator* animator) { _animator = animator; }
    engine::Animator* GetAnimator() const { return _animator.Get(); }
    // Puts the clip in place of the animation of that name.
    void ChangeClip(std::shared_ptr<engine::AnimationClip> clip, std::string_view name);
    void Play(std::string_view name);

protected:
    // Names shared by every unit's controller, as states and parameters.
    static constexpr std::string_view _move = "Move";
    static constexpr std::string_view _work = "Work";
    static constexpr std::string_view _attack = "Attack";
    static constexpr std::string_view _applyDamage = "ApplyDamage";
    static constexpr std::string_view _die = "Die";
    static constexpr std::string_view _showWeapon = "ShowWeapon";
    static constexpr std::string_view _up = "Up";
    static constexpr std::string_view _pushCart = "PushCart";
    static constexpr std::string_view _rollingCart = "Rolling";

    engine::Handle<engine::Animator> _animator;
};

}  // namespace game
