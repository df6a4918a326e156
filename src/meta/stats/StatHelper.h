#pragma once

#include <span>
#include <vector>

#include "engine/data/Dictionary.h"
#include "meta/effects/EquipProperty.h"
#include "meta/stats/StatComparisonResult.h"
#include "meta/stats/Stats.h"

namespace game {

class DataEquip;

// The arithmetic of stat sets: sums, comparisons and the scaling that makes enemies stronger.
class StatHelper {
public:
    // Grouped by type in order of first appearance; each sum is raised by the percentage of the
    // stat's arena skill (a missing skill entry reads as 0).
    static Stats SumStats(std::span<const Stats> stats);
    // The item's stats above 0.
    static engine::Dictionary<StatType, double> GetActiveStats(const DataEquip& item);
    // One row per stat of the first set; a type the second set lacks compares with 0 as More.
    static std::vector<StatComparisonResult> CompareStats(const Stats& stats1, const Stats* stats2);
    static CompareType CompareValues(double value1, double value2);
    // Two numbers (the enemy's power against the hero's): the verdict is inverted, so More means
    // the second is greater.
    static StatComparisonResult CompareStats(double value1, double value2);
    // v + v x m x n, m being healthMultiplier for Health and otherMultiplier for the others.
    static Stats AddAutoLeveling(const Stats& stats, int n, float healthMultiplier, float otherMultiplier);
    // New properties with chance c + c x 0.1 x factor.
    static std::vector<EquipProperty> ApplyAutoLeveling(std::span<const EquipProperty> properties,
                                                        int factor);
};

}  // namespace game
