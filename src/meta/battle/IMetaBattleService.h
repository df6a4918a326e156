#pragma once

#include "meta/battle/MetaStates.h"

namespace engine {
class Transform;
}

namespace game {

class MetaWarrior;

// How the fighters' states reach the fight of their scene: the arena's or a boss scene's.
class IMetaBattleService {
public:
    virtual ~IMetaBattleService() = default;

    virtual MetaStates CurrentState() const = 0;
    virtual void CreatePlayer() = 0;
    // Acts on the step the hero has just reached.
    virtual void CheckState() = 0;
    virtual void AddWarrior(MetaWarrior& warrior) = 0;
    virtual void RemoveWarrior(MetaWarrior& warrior) = 0;
    // The enemy has died.
    virtual void Win() = 0;
    // The hero has died.
    virtual void Lose() = 0;
    // A fighter starts dying.
    virtual void Die(MetaWarrior& warrior) = 0;
    // The point of the current step; none when the scene lacks it.
    virtual engine::Transform* GetTarget() const = 0;
    virtual bool HasDodgeEffect() const = 0;
    // Gives the turn to the fighter at the target.
    virtual void ChangeTurn(engine::Transform* target) = 0;
};

}  // namespace game
