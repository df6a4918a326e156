#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "meta/stats/Stats.h"

namespace game {

// The hero's stats: fixed base stats plus what the worn items give, raised by the arena skills.
// Every ApplyStats replaces the current set; holders of the old set read it again on OnStatsChanged.
class MetaCharacterStatsService {
public:
    MetaCharacterStatsService();

    const Stats& BaseStats() const { return _baseStats; }
    const Stats& CurrentStats() const { return _currentStats; }

    void ApplyStats(const std::vector<Stats>& itemStats);
    // The base stats after the given sets, summed; CurrentStats stays.
    Stats GetStats(const std::vector<Stats>& itemStats) const;

    engine::Event<const Stats&>& OnStatsChanged() { return onStatsChanged_; }

private:
    Stats _baseStats;
    Stats _currentStats;
    engine::Event<const Stats&> onStatsChanged_;
};

}  // namespace game
