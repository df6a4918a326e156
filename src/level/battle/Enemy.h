#pragma once

#include <string>
#include <string_view>

#include "engine/async/Routine.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Transform.h"
#include "infrastructure/input/IClickable.h"
#include "infrastructure/save/records/EnemyPersistentData.h"
#include "level/battle/BattleUnit.h"

namespace game {

class BattleService;
class EnemyWeapon;
class UIHealthBar;
class UnitAnimator;

// An enemy of a battle level. Its hit points live in the save under its id, so a half-beaten enemy
// stays half-beaten after a restart and a dead one stays dead. A tap hurts it; a warrior's blow
// makes it react and strike back.
class Enemy : public BattleUnit, public IClickable {
public:
    // What a strike back is given; enemies do not read it.
    static constexpr double kStrikeDamage = 100;
    static constexpr double kKillScore = 100;

    engine::Handle<UnitAnimator> Animator;
    engine::Handle<engine::Collider> Collider;
    // Where warriors stand to strike it.
    engine::Handle<engine::Transform> Point;
    engine::Handle<EnemyWeapon> Weapon;
    engine::Handle<UIHealthBar> HealthBar;

    // "{scene name} {sibling index}": the key of the saved record.
    static std::string MakeId(std::string_view sceneName, int siblingIndex);

    void Inject(const engine::Resolver& resolver) override;

    void OnClick() final;
    void ApplyDamage(double damage, bool isTap) override;
    void Attack(double damage, int number) override;
    void Die() override;

    // Set when the enemy is created; empty before.
    const std::string& ID() const { return id_; }
    // The saved record; none before the enemy is created or once the level's records are cleared.
    EnemyPersistentData* PersistentData() const;
    bool IsDead() const;
    // The point warriors and the battle camera aim at: Point, else the enemy itself.
    engine::Transform& GetPoint() const;
    bool AttackInProgress() const { return attackInProgress_; }
    engine::Event<Enemy&>& Died() { return died_; }

protected:
    void Awake() override;

    // The creation step: the saved record, then the enemy shown as it was saved.
    virtual void Create();
    virtual engine::Routine ApplyDamageRoutine(bool isTap);
    virtual engine::Routine AttackRoutine(int number);
    virtual void Hide();

    // Takes the saved record of the id, or makes one at full health; true when it made it.
    bool TakeRecord(bool isBoss);
    void UpdateHealthBar();
    void ShowDamageNumber(double damage);
    // Hp less the damage, kept within 0 and the largest double; the new Hp.
    double LoseHp(double damage);
    void SetWeaponEnabled(bool enabled);

    BattleService* _battleService = nullptr;
    bool attackInProgress_ = false;
    engine::RoutineHandle attackRoutine_;
    engine::RoutineHandle hitRoutine_;

private:
    std::string id_;
    engine::Event<Enemy&> died_;
};

}  // namespace game
