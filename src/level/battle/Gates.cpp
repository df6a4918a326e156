/*
 * Turns a hit into a camera shake, a damage number, lost hit points, a refreshed bar and a
 * destruction stage, then death at zero. Creation sets the stage from the saved record, so damaged
 * gates come back looking damaged. SetStage leads to the virtual Destruction, which a subclass can
 * extend.
 */
#include "level/battle/Gates.h"

#include "engine/di/Context.h"
#include "infrastructure/input/CameraShakeService.h"
#include "level/units/UnitAnimator.h"

namespace game {

int Gates::StageFor(double hp, double maximum) {
    if (hp <= 0)
        return 3;
    // Tested from the lowest share up: with a maximum of 100, 25 gives stage 2, 50 gives 1 and 61
    // gives 0.
    if (hp <= 0.3 * maximum)
        return 2;
    if (hp <= 0.6 * maximum)
        return 1;
    return 0;
}

void Gates::Inject(const engine::Resolver& resolver) {
    Boss::Inject(resolver);
    _cameraShakeService = resolver.TryResolve<CameraShakeService>();
}

void Gates::Create() {
    Boss::Create();
    if (const EnemyPersistentData* record = PersistentData())
        SetStage(record->Hp);
}

void Gates::Hide() {
    UpdateHealthBar();
    if (engine::Collider* collider = Collider.Get())
        collider->SetEnabled(false);
}

void Gates::ApplyDamage(double damage, bool /*isTap*/) {
    // Without this, a hit on dead gates would shake the camera and run Die again.
    if (IsDead())
        return;
    if (_cameraShakeService)
        _cameraShakeService->Shake(kShakeSeconds, kShakeMagnitude, GetTransform().Position(), kShakeDistance);
    ShowDamageNumber(damage);
    const double hp = LoseHp(damage);
    UpdateHealthBar();
    SetStage(hp);
    if (hp <= 0)
        Die();
}

void Gates::Attack(double /*damage*/, int /*number*/) {}

void Gates::SetStage(double hp) {
    // Set again after every hit, so the stage's animation restarts with each one.
    if (const int stage = StageFor(hp, Health); stage > 0)
        Destruction(stage);
}

void Gates::Destruction(int stage) {
    if (UnitAnimator* animator = Animator.Get())
        animator->Destruction(stage);
}

}  // namespace game
