/*
 * Tests a boost's two chance checks and its empty state with a scripted random source. The script
 * supplies the rolls and notes the requested ranges, so a test can tell both what was decided and
 * whether a draw took place.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "level/boosts/Boost.h"

namespace {

// Answers each integer draw with the next scripted roll and notes the range it was asked for.
class Rolls : public engine::IRandom {
public:
    explicit Rolls(std::vector<int> rolls) : rolls_(std::move(rolls)) {}
    int Range(int a, int b) override {
        ranges.emplace_back(a, b);
        // Drawing more often than scripted throws from at(), so a test with an empty script fails
        // on any integer draw.
        return rolls_.at(next_++);
    }
    float Range(float a, float) override { return a; }

    std::vector<std::pair<int, int>> ranges;

private:
    std::vector<int> rolls_;
    size_t next_ = 0;
};

TEST(Boost, ANewRecordHoldsNothing) {
    const game::Boost boost;
    EXPECT_FALSE(boost.IsPlayerBoost);
    EXPECT_EQ(boost.AllProfit + boost.Speed + boost.ProductionTime + boost.InstanceValue + boost.PerfectValue,
              0);
}

TEST(Boost, TheInstantAndPerfectChancesHitWhenTheyAreAtLeastARollOfZeroToAHundred) {
    struct Case {
        float chance;
        int roll;
        bool hit;
    };
    // Equality hits, so 30 against 30 succeeds and 31 does not. A chance of 99.5 still misses on a
    // roll of 100, which shows that it is not rounded up.
    const Case cases[] = {
        {30, 30, true}, {30, 31, false}, {100, 100, true}, {0.5f, 0, true}, {99.5f, 100, false},
    };
    for (const Case& c : cases) {
        game::Boost boost;
        boost.InstanceValue = c.chance;
        boost.PerfectValue = c.chance;
        // One roll for each of the two checks below.
        Rolls rolls({c.roll, c.roll});
        EXPECT_EQ(boost.CanInstance(rolls), c.hit) << c.chance << " vs " << c.roll;
        EXPECT_EQ(boost.IsPerfect(rolls), c.hit) << c.chance << " vs " << c.roll;
        // The upper end of an integer range is exclusive, so 101 is needed for a roll of 100 to
        // occur.
        EXPECT_EQ(rolls.ranges, (std::vector<std::pair<int, int>>{{0, 101}, {0, 101}}));
    }
}

TEST(Boost, NoChanceNeverHitsAndDrawsNothing) {
    // A negative chance behaves like zero. A roll of 0 would be at least as small as a chance of 0
    // and hit, so the check must stop before drawing.
    for (float chance : {0.0f, -10.0f}) {
        game::Boost boost;
        boost.InstanceValue = chance;
        boost.PerfectValue = chance;
        Rolls rolls({});
        EXPECT_FALSE(boost.CanInstance(rolls));
        EXPECT_FALSE(boost.IsPerfect(rolls));
        EXPECT_TRUE(rolls.ranges.empty());
    }
}

}  // namespace
