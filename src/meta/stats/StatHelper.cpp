/*
 * Sums, compares and scales stat sets without keeping state of its own; each method builds a new
 * result and leaves its inputs alone. SumStats also looks outside its arguments, as it reads the
 * saved skill values through SkillPercent, so its result changes when a skill's saved value does.
 */
#include "meta/stats/StatHelper.h"

#include <algorithm>

#include "infrastructure/save/SaveLoadService.h"
#include "infrastructure/shared/GameProperties.h"
#include "meta/equipment/DataEquip.h"

namespace game {

namespace {

// The saved value of the arena skill that raises the stat; 0 without an entry.
double SkillPercent(StatType type) {
    // A stat that no skill is mapped to gets 0, which leaves its sum unchanged.
    const MetaSkillType* skill = GameProperties::StatsToSkills().Find(type);
    if (!skill)
        return 0;
    const SkillPersistentData* saved = SaveLoadService::Storage().GeneralData->MetaData.Skills.Find(*skill);
    return saved ? saved->Value : 0;
}

}  // namespace

Stats StatHelper::SumStats(std::span<const Stats> stats) {
    std::vector<Stat> sums;
    for (const Stats& set : stats) {
        for (const Stat& stat : set.StatsList()) {
            auto it = std::find_if(sums.begin(), sums.end(),
                                   [&](const Stat& s) { return s.Type() == stat.Type(); });
            if (it == sums.end())
                sums.push_back(stat);
            else
                it->SetValue(it->Value() + stat.Value());
        }
    }
    // The skill raise comes once, after the sets are merged: 30 and 10 with a skill value of 25
    // give 40 + 40 / 100 * 25 = 50. Passing an already summed set through again would raise it
    // twice, to 62.5.
    for (Stat& stat : sums)
        stat.SetValue(stat.Value() + stat.Value() / 100 * SkillPercent(stat.Type()));
    return Stats(std::move(sums));
}

engine::Dictionary<StatType, double> StatHelper::GetActiveStats(const DataEquip& item) {
    engine::Dictionary<StatType, double> active;
    // Stats() makes a new set: keep it alive for the loop.
    const Stats stats = item.Stats();
    for (const Stat& stat : stats.StatsList()) {
        // Zero and negative stats are left out.
        if (stat.Value() > 0)
            active.TryAdd(stat.Type(), stat.Value());
    }
    return active;
}

std::vector<StatComparisonResult> StatHelper::CompareStats(const Stats& stats1, const Stats* stats2) {
    std::vector<StatComparisonResult> rows;
    for (const Stat& stat : stats1.StatsList()) {
        // Rows follow stats1, so a type found only in stats2 gets none. A null stats2 or a missing
        // type gives a second value of 0 and the verdict More.
        const Stat* other = stats2 ? stats2->GetStatByType(stat.Type()) : nullptr;
        if (!other) {
            rows.emplace_back(stat.Type(), stat.Value(), 0, CompareType::More);
            continue;
        }
        rows.emplace_back(stat.Type(), stat.Value(), other->Value(),
                          CompareValues(stat.Value(), other->Value()));
    }
    return rows;
}

CompareType StatHelper::CompareValues(double value1, double value2) {
    if (value1 > value2)
        return CompareType::More;
    if (value1 < value2)
        return CompareType::Less;
    return CompareType::Equals;
}

StatComparisonResult StatHelper::CompareStats(double value1, double value2) {
    CompareType verdict = CompareType::Equals;
    if (value1 < value2)
        verdict = CompareType::More;
    else if (value1 > value2)
        verdict = CompareType::Less;
    return {StatType::Damage, value1, value2, verdict};
}

Stats StatHelper::AddAutoLeveling(const Stats& stats, int n, float healthMultiplier, float otherMultiplier) {
    std::vector<Stat> scaled;
    for (const Stat& stat : stats.StatsList()) {
        const double m = stat.Type() == StatType::Health ? healthMultiplier : otherMultiplier;
        // The raise is linear in n, not compounded: 100 with a multiplier of 0.5 and n of 3 gives
        // 250.
        scaled.emplace_back(stat.Type(), stat.Value() + stat.Value() * m * n);
    }
    return Stats(std::move(scaled));
}

std::vector<EquipProperty> StatHelper::ApplyAutoLeveling(std::span<const EquipProperty> properties,
                                                         int factor) {
    std::vector<EquipProperty> scaled;
    for (const EquipProperty& p : properties) {
        const float c = p.Chance();
        // Each step of factor adds a tenth of the original chance, so 20 at factor 3 becomes 26; a
        // factor of 0 changes nothing.
        scaled.emplace_back(p.RarityType(), p.PropertyType(), c + c * 0.1f * static_cast<float>(factor));
    }
    return scaled;
}

}  // namespace game
