#pragma once

#include <vector>

#include "engine/data/JsonRecord.h"
#include "infrastructure/enums/RarityType.h"
#include "meta/stats/Stat.h"

namespace game {

// A fighter's or an item's stats, in a fixed order that decides the order of comparison rows. Static
// records write them as a list of stats.
class Stats {
public:
    Stats() = default;
    explicit Stats(std::vector<Stat> stats) : _stats(std::move(stats)) {}

    const std::vector<Stat>& StatsList() const { return _stats; }
    std::vector<Stat>& StatsList() { return _stats; }

    // Dexterity counts at half.
    double GetSum() const;
    // Each value v becomes (1 + 0.1 x rarity) x (v x level).
    Stats GetUpdatedStats(RarityType rarity, int level) const;
    void UpdateStats(RarityType rarity, int level);
    static double GetRarityModifier(RarityType rarity);

    // The first stat of the type; none when the set lacks it.
    const Stat* GetStatByType(StatType type) const;
    // 0 for a type the set lacks.
    double GetStatValue(StatType type) const;

private:
    std::vector<Stat> _stats;
};

}  // namespace game

namespace engine {

template <>
struct JsonCodec<game::Stats> {
    static void Write(JsonWriter& w, const game::Stats& v) {
        JsonCodec<std::vector<game::Stat>>::Write(w, v.StatsList());
    }
    static bool Read(const Json& j, game::Stats& out, JsonReadContext& ctx) {
        return JsonCodec<std::vector<game::Stat>>::Read(j, out.StatsList(), ctx);
    }
};

}  // namespace engine
