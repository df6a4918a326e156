#pragma once

#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"
#include "level/customers/Customer.h"

namespace game {

class BattleService;
class CustomerTarget;
class Enemy;
class Equipment;
class WarriorItemPoint;

// A customer that, once served, carries what it bought into battle. Earlier-equipped warriors walk
// faster: each warrior equipped after it (and not dead) adds the speed percent.
class Warrior : public Customer {
public:
    engine::Handle<game::Equipment> Equipment;
    engine::Handle<WarriorItemPoint> ItemPoint;
    float _speedPercent = 5;

    // The money paid for this warrior's orders, set when it shows its weapon.
    double Damage = 0;
    engine::Handle<game::Enemy> Enemy;
    engine::Handle<CustomerTarget> Target;

    void Inject(const engine::Resolver& resolver) override;

    // The speed percent times the warrior's place in the equipped list; 0 outside it.
    float SpeedPercent() const;
    float CurrentSpeed() const;
    float BaseSpeed() const { return _baseSpeed; }

protected:
    void Start() override;

private:
    BattleService* _battleService = nullptr;
    float _baseSpeed = 0;
};

}  // namespace game
