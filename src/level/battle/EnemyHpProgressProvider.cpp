/*
 * Sums saved hit points and full health over the level's enemies and returns the share lost, so
 * 150 left of 200 gives 0.25.
 */
#include "level/battle/EnemyHpProgressProvider.h"

#include <algorithm>

#include "level/battle/BattleEventDataScene.h"
#include "level/battle/Enemy.h"

namespace game {

float EnemyHpProgressProvider::GetProgress() const {
    double remaining = 0;
    double maximum = 0;
    for (const auto& handle : _battleData.Enemies) {
        const Enemy* enemy = handle.Get();
        const EnemyPersistentData* record = enemy ? enemy->PersistentData() : nullptr;
        // Left out of both sums, so an enemy without a record does not count as beaten.
        if (!record)
            continue;
        remaining += record->Hp;
        maximum += enemy->Health;
    }
    if (maximum <= 0)
        return 0;
    return std::clamp(1.0f - static_cast<float>(remaining / maximum), 0.0f, 1.0f);
}

}  // namespace game
