#include "level/battle/EnemyWeapon.h"

namespace game {

void EnemyWeapon::Start() {
    Enable(EnabledAtStart);
}

void EnemyWeapon::Enable(bool enabled) {
    if (engine::Collider* collider = Collider.Get())
        collider->SetEnabled(enabled);
}

}  // namespace game
