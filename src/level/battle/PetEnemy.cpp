/*
 * Walks a pet to its target by a tween and takes it off the monster's list when it dies. Init
 * joins the list before the walk starts; Die leaves it, plays the death animation and destroys the
 * object once the clip has run.
 */
#include "level/battle/PetEnemy.h"

#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenHelpers.h"
#include "infrastructure/helpers/TweenExtensions.h"
#include "level/siege/MonsterService.h"
#include "level/units/UnitAnimator.h"

namespace game {

void PetEnemy::Init(engine::Transform& targetPoint, MonsterService& monsterService) {
    _monsterService = &monsterService;
    monsterService.AddEnemy(*this);
    const engine::Vector3 to = targetPoint.Position();
    const float distance = (to - GetTransform().Position()).Magnitude();
    // A distance of 6 at speed 2 takes 3 seconds; a speed of zero or less gives 0 seconds instead
    // of a division by zero.
    const float seconds = _speed > 0 ? distance / _speed : 0;
    engine::TweenMove(GetTransform(), to, seconds).SetLink(GetGameObject());
}

void PetEnemy::Die() {
    if (dying_)
        return;
    // Set before the steps below, so a Die reached again through them returns at once.
    dying_ = true;
    TweenExtensions::KillDelayed(&GetTransform());
    if (_monsterService)
        _monsterService->RemoveEnemy(*this);
    if (UnitAnimator* animator = _animator.Get())
        animator->Die();
    StartRoutine(DieRoutine());
}

engine::Routine PetEnemy::DieRoutine() {
    co_await engine::WaitFrame{};
    const UnitAnimator* animator = _animator.Get();
    co_await engine::WaitSeconds{animator ? animator->GetClipDuration() : 0.0};
    GetEngine().Destroy(GetGameObject());
}

}  // namespace game
