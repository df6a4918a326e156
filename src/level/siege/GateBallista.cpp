/*
 * Shoots pets on its own once the transformation is complete. CheckRoutine calls Check at a fixed
 * interval, Check claims the nearest pet from MonsterService, and Shot turns to it, plays the clip
 * and sends a spawned bolt. _shotInProgress allows one shot at a time. Inject has to run before
 * OnEnable, which asks the service once and starts no checks if the transformation is still
 * incomplete.
 */
#include "level/siege/GateBallista.h"

#include "engine/di/Context.h"
#include "engine/math/Quaternion.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenHelpers.h"
#include "infrastructure/audio/AnimatorExtensions.h"
#include "level/battle/PetEnemy.h"
#include "level/siege/MonsterService.h"
#include "level/siege/Projectile.h"
#include "level/siege/TransformationService.h"

namespace game {

void GateBallista::Inject(const engine::Resolver& resolver) {
    _monsterService = resolver.TryResolve<MonsterService>();
    _transformationService = resolver.TryResolve<TransformationService>();
    spawner_.Inject(resolver);
}

void GateBallista::OnEnable() {
    if (_transformationService && _transformationService->IsCompleted())
        StartRoutine(CheckRoutine());
}

engine::Routine GateBallista::CheckRoutine() {
    for (;;) {
        co_await engine::WaitSeconds{kCheckSeconds};
        Check();
    }
}

void GateBallista::Check() {
    if (!_monsterService || _shotInProgress)
        return;
    PetEnemy* pet = _monsterService->GetEnemy(GetTransform().Position(), _reach);
    if (!pet)
        return;
    // The pet leaves the list before its bolt is even spawned, so MonsterService::Count already
    // drops here, while the pet is still alive.
    _monsterService->RemoveEnemy(*pet);
    StartRoutine(Shot(engine::Handle<PetEnemy>(pet)));
}

engine::Routine GateBallista::Shot(engine::Handle<PetEnemy> pet) {
    _shotInProgress = true;
    if (const PetEnemy* target = pet.Get()) {
        engine::Vector3 direction = target->GetTransform().Position() - GetTransform().Position();
        direction.y = 0;
        if (direction.Magnitude() > 1e-5f)
            GetTransform().SetRotation(engine::Quaternion::LookRotation(direction.Normalized()));
    }
    if (engine::Animator* animator = _animator.Get())
        animator->Play("Shoot");
    co_await engine::WaitFrame{};
    const engine::Animator* animator = _animator.Get();
    // Without an animator the wait is 0.
    co_await engine::WaitSeconds{animator ? AnimatorExtensions::GetClipDuration(*animator, 0) : 0.0f};
    const engine::Transform* start = _projectileStart.Get();
    const engine::Transform& from = start ? *start : GetTransform();
    engine::GameObject* copy = spawner_.Spawn(_projectile, from.Position(), from.Rotation());
    Projectile* bolt = copy ? copy->GetComponent<Projectile>() : nullptr;
    // If the pet is gone after the wait, the unused copy is destroyed and a later check can pick
    // another.
    if (bolt && pet) {
        bolt->Init(kDamage);
        // The end point is fixed at launch, one up and one lower in z than the pet: a pet at (2,
        // 0, 5) is shot at (2, 1, 4). The tween does not follow a pet that moves on, but on
        // arrival the hit still goes to that pet unless the bolt has already hit something.
        const engine::Vector3 to = pet->GetTransform().Position() + engine::Vector3(0, 1, -1);
        engine::Handle<Projectile> flying(bolt);
        engine::TweenMove(copy->GetTransform(), to, kFlightSeconds).SetLink(*copy).OnComplete([flying, pet] {
            if (Projectile* p = flying.Get())
                p->Hit(pet.Get());
        });
    } else if (copy) {
        GetEngine().Destroy(*copy);
    }
    _shotInProgress = false;
}

}  // namespace game
