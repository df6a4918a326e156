#pragma once

#include "monetization/IProgressProvider.h"

namespace game {

struct BattleEventDataScene;

// A battle level's progress: the share of its enemies' health already taken, over the enemies that
// have a saved record.
class EnemyHpProgressProvider : public IProgressProvider {
public:
    explicit EnemyHpProgressProvider(const BattleEventDataScene& battleData) : _battleData(battleData) {}

    float GetProgress() const override;

private:
    const BattleEventDataScene& _battleData;
};

}  // namespace game
