/*
 * Sums, scales and looks up the values of one stat list; the lookups scan it from the front, and a
 * missing type gives null or 0.
 */
#include "meta/stats/Stats.h"

namespace game {

double Stats::GetSum() const {
    double sum = 0;
    for (const Stat& stat : _stats)
        sum += stat.Type() == StatType::Dexterity ? stat.Value() * 0.5 : stat.Value();
    return sum;
}

Stats Stats::GetUpdatedStats(RarityType rarity, int level) const {
    const double modifier = GetRarityModifier(rarity);
    std::vector<Stat> scaled;
    scaled.reserve(_stats.size());
    // With a rarity numbered 2 and level 3, a value of 10 becomes 1.2 x 30 = 36.
    for (const Stat& stat : _stats)
        scaled.emplace_back(stat.Type(), modifier * (stat.Value() * level));
    return Stats(std::move(scaled));
}

void Stats::UpdateStats(RarityType rarity, int level) {
    // Each call scales the values already scaled by the last one.
    _stats = GetUpdatedStats(rarity, level)._stats;
}

double Stats::GetRarityModifier(RarityType rarity) {
    return 1 + 0.1 * static_cast<int>(rarity);
}

const Stat* Stats::GetStatByType(StatType type) const {
    for (const Stat& stat : _stats) {
        if (stat.Type() == type)
            return &stat;
    }
    return nullptr;
}

double Stats::GetStatValue(StatType type) const {
    const Stat* stat = GetStatByType(type);
    return stat ? stat->Value() : 0;
}

}  // namespace game
