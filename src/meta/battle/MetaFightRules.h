#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Object.h"

namespace engine {
class Transform;
}

namespace game {

class MetaWarrior;

// A fight's fighters in the order they joined; the destroyed ones drop out.
class MetaFighters {
public:
    void Add(MetaWarrior& warrior);
    void Remove(MetaWarrior& warrior);
    std::vector<MetaWarrior*> Live() const;

private:
    std::vector<engine::Handle<MetaWarrior>> list_;
};

// The turn rules both fights share, the arena's and a boss scene's.
namespace MetaFightRules {

// Each fighter aims at the next one; nothing with fewer than two.
void AssignTargets(const std::vector<MetaWarrior*>& fighters);
// The highest Dexterity begins; the first listed wins a tie.
void CalculateFirstAttack(const std::vector<MetaWarrior*>& fighters);
// The fighter at the target starts its turn.
void ChangeTurn(engine::Transform* target, std::size_t fighterCount);
bool HasDodgeEffect(const std::vector<MetaWarrior*>& fighters);
// Clears every target and turn; the dying fighter leaves the fight.
void Die(const std::vector<MetaWarrior*>& fighters, MetaWarrior& warrior);

}  // namespace MetaFightRules

}  // namespace game
