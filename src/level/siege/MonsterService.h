#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace game {

class PetEnemy;

// The live pets of a monster level, for the monster and the gate ballistas to find.
class MonsterService {
public:
    void AddEnemy(PetEnemy& enemy);
    void RemoveEnemy(PetEnemy& enemy);
    // The nearest pet within the distance; the earlier one on a tie; none beyond it.
    PetEnemy* GetEnemy(engine::Vector3 position, float distance) const;

    int Count() const;

private:
    std::vector<engine::Handle<PetEnemy>> _enemies;
};

}  // namespace game
