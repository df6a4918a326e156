/*
 * Sums the item sets and base stats through StatHelper, which also applies the skill percentages;
 * ApplyStats stores the result before raising the event, so listeners already see it.
 */
#include "meta/stats/MetaCharacterStatsService.h"

#include "meta/stats/StatHelper.h"

namespace game {

// Until the first ApplyStats, the current stats are the plain base values without skill
// percentages.
MetaCharacterStatsService::MetaCharacterStatsService()
    : _baseStats({Stat(StatType::Damage, 30), Stat(StatType::Health, 100), Stat(StatType::Dexterity, 30)}),
      _currentStats(_baseStats) {}

void MetaCharacterStatsService::ApplyStats(const std::vector<Stats>& itemStats) {
    _currentStats = GetStats(itemStats);
    onStatsChanged_.Raise(_currentStats);
}

Stats MetaCharacterStatsService::GetStats(const std::vector<Stats>& itemStats) const {
    std::vector<Stats> all = itemStats;
    all.push_back(_baseStats);
    return StatHelper::SumStats(all);
}

}  // namespace game
