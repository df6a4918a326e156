/*
 * Adds to Enemy a fight that waits for a zone and is remembered in the saved record. Create,
 * called from Enemy::Awake, restores the boss as dead, fighting or waiting. For a living boss not
 * yet fighting, OnEnable switches the collider off and listens to the zone; StartFight switches it
 * on again.
 */
#include "level/battle/Boss.h"

#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "level/battle/UIHealthBar.h"
#include "level/units/UnitAnimator.h"

namespace game {

void Boss::Create() {
    // A new record raises the boss-spawned analytics once the level analytics exist.
    TakeRecord(true);
    if (IsDead()) {
        if (engine::Collider* collider = Collider.Get())
            collider->SetEnabled(false);
        Hide();
    } else {
        if (!HideHealthBar)
            ShowHealthBar();
        // Restored in its fight, it fights at once: its zone may never fire again.
        if (InFight())
            StartFight();
    }
    UpdateHealthBar();
}

bool Boss::InFight() const {
    const EnemyPersistentData* record = PersistentData();
    return record && record->InFight;
}

void Boss::OnEnable() {
    Enemy::OnEnable();
    TriggerComponent* zone = Zone.Get();
    // Without a zone the collider is left alone, so the boss needs no StartFight to be hit.
    if (!zone || InFight() || IsDead())
        return;
    if (engine::Collider* collider = Collider.Get())
        collider->SetEnabled(false);
    zoneEntered_ = zone->Entered.Subscribe([this](engine::Collider*) { StartFight(); });
}

void Boss::OnDisable() {
    zoneEntered_.Reset();
    Enemy::OnDisable();
}

void Boss::StartFight() {
    EnemyPersistentData* record = PersistentData();
    if (!record || record->Hp <= 0)
        return;
    record->InFight = true;
    // HideHealthBar holds only until the fight starts; the bar is shown here regardless.
    ShowHealthBar();
    if (UnitAnimator* animator = Animator.Get())
        animator->Up(true);
    if (engine::Collider* collider = Collider.Get())
        collider->SetEnabled(true);
    // The zone has done its work; entering it again must not restart the fight.
    zoneEntered_.Reset();
}

void Boss::ShowHealthBar() {
    if (UIHealthBar* bar = HealthBar.Get())
        bar->GetGameObject().SetActive(true);
}

void Boss::Attack(double damage, int number) {
    // The random pick replaces the caller's number, including the 0 that ApplyDamageRoutine
    // passes.
    if (UseRandomAttack)
        number = GetEngine().Random().Range(0, 2);
    Enemy::Attack(damage, number);
}

}  // namespace game
