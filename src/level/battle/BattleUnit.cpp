/*
 * Default hit for fighters: lowers Health itself, tap or not.
 */
#include "level/battle/BattleUnit.h"

namespace game {

void BattleUnit::ApplyDamage(double damage, bool /*isTap*/) {
    Health -= damage;
    if (Health <= 0)
        Die();
}

}  // namespace game
