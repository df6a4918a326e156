#pragma once

#include <memory>

#include "meta/units/states/MetaUnitStateMachine.h"

namespace game {

class IMetaBattleService;
class MetaWarrior;

// The fighters' machine: the turn's states, which reach the fight through its service.
class MetaWarriorStateMachine : public MetaUnitStateMachine {
public:
    void Inject(const engine::Resolver& resolver) override;

    // The arena's or the boss scene's fight; none outside a fight scene.
    IMetaBattleService* BattleService() const { return battleService_; }
    MetaWarrior* Warrior() const;

    void Attack();
    void ApplyDamage();
    void Die();

protected:
    std::unique_ptr<UnitBaseStateFactory> StateFactory() override;

private:
    IMetaBattleService* battleService_ = nullptr;
};

// A fighter that only stands and walks.
class CharacterStateMachine : public MetaWarriorStateMachine {
protected:
    std::unique_ptr<UnitBaseStateFactory> StateFactory() override;
};

}  // namespace game
