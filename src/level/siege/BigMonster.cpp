/*
 * Takes the monster through two phases. While the transformation is incomplete, CheckRoutine calls
 * Check at a fixed interval, and Check starts an attack when a pet is in reach. When the service
 * reports completion, the checks stop and a tween walks the monster to the exit point, where it
 * turns and idles. Inject has to run before OnEnable, which picks the phase from the service.
 */
#include "level/siege/BigMonster.h"

#include <fmt/format.h>

#include "engine/di/Context.h"
#include "engine/math/Quaternion.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenHelpers.h"
#include "infrastructure/audio/AnimatorExtensions.h"
#include "level/siege/MonsterService.h"
#include "level/siege/TransformationService.h"

namespace game {

namespace {

// Half a turn about the vertical axis from the identity rotation that GoHome walks with.
const engine::Quaternion kFacingHome = engine::Quaternion::Euler({0, 180, 0});

}  // namespace

void BigMonster::Inject(const engine::Resolver& resolver) {
    _monsterService = resolver.TryResolve<MonsterService>();
    _transformationService = resolver.TryResolve<TransformationService>();
}

void BigMonster::OnEnable() {
    if (engine::GameObject* weapon = _weapon.Get())
        weapon->SetActive(false);
    // Enabled with the transformation already complete, it skips the walk and the checks and
    // stands at the exit at once.
    if (_transformationService && _transformationService->IsCompleted()) {
        StandHome();
        return;
    }
    if (_transformationService)
        transformated_ = _transformationService->Transformated().Subscribe([this] { OnTransformated(); });
    _checks = StartRoutine(CheckRoutine());
}

void BigMonster::OnDisable() {
    transformated_ = {};
}

engine::Routine BigMonster::CheckRoutine() {
    for (;;) {
        co_await engine::WaitSeconds{kCheckSeconds};
        Check();
    }
}

void BigMonster::Check() {
    // The pet found only triggers the attack; no damage is dealt here, and it stays on the
    // service's list.
    if (!_monsterService || _attackInProgress ||
        !_monsterService->GetEnemy(GetTransform().Position(), kReach))
        return;
    if (engine::Animator* animator = _animator.Get())
        animator->Play(fmt::format("Attack{0}", GetEngine().Random().Range(1, 3)));
    StopRoutine(_attackRoutine);
    _attackRoutine = StartRoutine(AttackRoutine());
}

engine::Routine BigMonster::AttackRoutine() {
    _attackInProgress = true;
    co_await engine::WaitFrame{};
    const engine::Animator* animator = _animator.Get();
    // Without an animator the wait is 0, so the flag drops soon after the frame above.
    co_await engine::WaitSeconds{animator ? AnimatorExtensions::GetClipDuration(*animator, 0) : 0.0f};
    _attackInProgress = false;
}

void BigMonster::OnTransformated() {
    // The event can come for a step that does not complete the transformation; the subscription is
    // kept until one does.
    if (!_transformationService || !_transformationService->IsCompleted())
        return;
    transformated_ = {};
    StopRoutine(_checks);
    GoHome();
}

void BigMonster::GoHome() {
    const engine::Transform* exit = _exitPoint.Get();
    if (!exit)
        return;
    engine::Transform& t = GetTransform();
    t.SetRotation(engine::Quaternion::Identity());
    if (engine::Animator* animator = _animator.Get())
        animator->Play("Walk");
    const float distance = (exit->Position() - t.Position()).Magnitude();
    engine::Handle<BigMonster> self(this);
    // Distance over speed gives a constant pace: 6 units at speed 2 take 3 s. A speed of 0 or less
    // gives a duration of 0 instead of dividing by it.
    engine::TweenMove(t, exit->Position(), _speed > 0 ? distance / _speed : 0)
        .SetEase(engine::Ease::Linear)
        .SetLink(GetGameObject())
        .OnComplete([self] {
            if (BigMonster* monster = self.Get())
                monster->StandHome();
        });
}

void BigMonster::StandHome() {
    // Placed here as well, because OnEnable can come here without the walk.
    if (const engine::Transform* exit = _exitPoint.Get())
        GetTransform().SetPosition(exit->Position());
    GetTransform().SetRotation(kFacingHome);
    if (engine::Animator* animator = _animator.Get())
        animator->Play("Idle");
}

}  // namespace game
