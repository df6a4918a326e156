/*
 * Keeps an enemy's hit points in saved storage under an id made in Awake, while Health stays the
 * configured maximum. ApplyDamage starts the hit reaction, shows the number, lowers the saved Hp
 * and calls Die at 0. A hit that is not a tap also provokes a strike back: ApplyDamageRoutine
 * waits out the hit clip and then calls Attack. Until that strike ends, attackInProgress_ keeps
 * new hits from restarting the reaction, though they still cost Hp.
 */
#include "level/battle/Enemy.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "engine/di/Context.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "infrastructure/save/SaveLoadService.h"
#include "level/battle/BattleService.h"
#include "level/battle/EnemyWeapon.h"
#include "level/battle/UIHealthBar.h"
#include "level/units/UnitAnimator.h"
#include "online/leaderboard/LeaderboardTaskEvents.h"

namespace game {

// The sibling index is part of the saved key, so reordering enemies in the scene hands them each
// other's records.
std::string Enemy::MakeId(std::string_view sceneName, int siblingIndex) {
    return fmt::format("{0} {1}", sceneName, siblingIndex);
}

void Enemy::Inject(const engine::Resolver& resolver) {
    _battleService = resolver.TryResolve<BattleService>();
}

void Enemy::Awake() {
    // The id must exist before Create, which looks up the record by it.
    id_ = MakeId(GetEngine().ActiveScene().Name(), GetGameObject().SiblingIndex());
    Create();
}

void Enemy::Create() {
    TakeRecord(false);
    if (IsDead()) {
        Hide();
        return;
    }
    UpdateHealthBar();
}

// Returns true only when a new record was made. A saved record wins over Health, so a later change
// of Health does not alter the Hp already stored.
bool Enemy::TakeRecord(bool isBoss) {
    auto& records = SaveLoadService::Storage().OtherData.Enemies;
    if (records.Contains(id_))
        return false;
    EnemyPersistentData record;
    record.Hp = Health;
    record.IsBoss = isBoss;
    records.TryAdd(id_, record);
    return true;
}

EnemyPersistentData* Enemy::PersistentData() const {
    if (id_.empty())
        return nullptr;
    return SaveLoadService::Storage().OtherData.Enemies.Find(id_);
}

// No record counts as dead, so ApplyDamage ignores hits that come before Awake.
bool Enemy::IsDead() const {
    const EnemyPersistentData* record = PersistentData();
    return !record || record->Hp <= 0;
}

engine::Transform& Enemy::GetPoint() const {
    if (engine::Transform* point = Point.Get())
        return *point;
    return GetTransform();
}

void Enemy::Hide() {
    GetGameObject().SetActive(false);
}

void Enemy::UpdateHealthBar() {
    const EnemyPersistentData* record = PersistentData();
    if (UIHealthBar* bar = HealthBar.Get(); bar && record)
        bar->UpdateInfo(record->Hp, Health);
}

void Enemy::OnClick() {
    ApplyDamage(_battleService ? _battleService->GetAllProfit() : 1, true);
}

void Enemy::ApplyDamage(double damage, bool isTap) {
    // Dead enemies take no more hits, so a death is recorded once.
    if (IsDead())
        return;
    if (!attackInProgress_) {
        StopRoutine(hitRoutine_);
        hitRoutine_ = StartRoutine(ApplyDamageRoutine(isTap));
    }
    ShowDamageNumber(damage);
    const double hp = LoseHp(damage);
    UpdateHealthBar();
    if (hp <= 0) {
        Die();
        if (UnitAnimator* animator = Animator.Get())
            animator->Die();
    }
}

void Enemy::ShowDamageNumber(double damage) {
    if (!_battleService)
        return;
    const engine::Collider* collider = Collider.Get();
    const engine::Vector3 center = collider ? collider->GetBounds().center : GetTransform().Position();
    _battleService->CreateDamageWidget(center, damage);
}

double Enemy::LoseHp(double damage) {
    EnemyPersistentData* record = PersistentData();
    if (!record)
        return 0;
    // Hp stops at 0: 5 left and a hit of 8 give 0, not -3.
    record->Hp = std::clamp(record->Hp - damage, 0.0, std::numeric_limits<double>::max());
    return record->Hp;
}

engine::Routine Enemy::ApplyDamageRoutine(bool isTap) {
    if (!isTap)
        attackInProgress_ = true;
    if (UnitAnimator* animator = Animator.Get())
        animator->ApplyDamage();
    // The clip length is read a frame after the trigger, to give the animator time to enter the
    // new clip.
    co_await engine::WaitFrame{};
    const UnitAnimator* animator = Animator.Get();
    co_await engine::WaitSeconds{animator ? animator->GetClipDuration() : 0.0};
    if (!isTap)
        Attack(kStrikeDamage, 0);
}

void Enemy::Attack(double /*damage*/, int number) {
    StopRoutine(attackRoutine_);
    attackRoutine_ = StartRoutine(AttackRoutine(number));
}

engine::Routine Enemy::AttackRoutine(int number) {
    if (UnitAnimator* animator = Animator.Get())
        animator->Attack(number);
    SetWeaponEnabled(true);
    co_await engine::WaitFrame{};
    const UnitAnimator* animator = Animator.Get();
    co_await engine::WaitSeconds{animator ? animator->GetClipDuration() : 0.0};
    SetWeaponEnabled(false);
    // Cleared only after the strike, so the flag covers both the hit clip and the attack clip.
    attackInProgress_ = false;
}

void Enemy::SetWeaponEnabled(bool enabled) {
    if (EnemyWeapon* weapon = Weapon.Get())
        weapon->Enable(enabled);
}

void Enemy::Die() {
    SetWeaponEnabled(false);
    if (engine::Collider* collider = Collider.Get())
        collider->SetEnabled(false);
    // Ends a pending strike back, which would otherwise switch the weapon on again after death.
    StopAllRoutines();
    // These listeners run before KillEnemy adds the death to the saved list.
    died_.Raise(*this);
    if (_battleService)
        _battleService->KillEnemy(*this, false);
    LeaderboardTaskEvents::UpdateTask(SubTaskId::KillEnemies, kKillScore);
}

}  // namespace game
