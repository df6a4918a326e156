/*
 * Checks how the reward chest of a boss is drawn: the difficulty shifts the weights, these become
 * shares of 100, and a scripted draw is compared with the running sum of the shares. One helper
 * builds a table from weights, the other makes a single draw and turns the chest back into its
 * index, which the tests compare.
 */
#include <gtest/gtest.h>

#include <memory>
#include <numeric>
#include <vector>

#include "engine/core/Random.h"
#include "progression/chests/DataChest.h"
#include "progression/rewards/MetaBossDataRewardChests.h"
#include "support/LogCapture.h"

namespace {

using game::ChestChanceData;
using game::MetaBossDataRewardChests;

// Chests told apart by their type; weights as base and change per difficulty.
MetaBossDataRewardChests Table(const std::vector<std::pair<float, float>>& weights) {
    MetaBossDataRewardChests table;
    for (size_t i = 0; i < weights.size(); ++i) {
        auto chest = std::make_shared<game::DataChest>();
        // Types repeat from the fourth chest on, so Drawn finds a chest by its pointer and not by
        // its type.
        chest->ChestType = static_cast<game::ChestType>(i % 3);
        ChestChanceData entry;
        entry.Chest = chest;
        entry.BasePercent = weights[i].first;
        entry.ChangePerLevel = weights[i].second;
        table.ChestChancesDataData.push_back(entry);
    }
    return table;
}

// Scripts exactly one float for the draw. SIZE_MAX means that no chest of the table came out.
size_t Drawn(MetaBossDataRewardChests& table, int difficulty, float draw) {
    engine::ScriptedRandom random;
    random.PushFloat(draw);
    const auto chest = table.GetRandomChest(difficulty, random);
    for (size_t i = 0; i < table.ChestChancesDataData.size(); ++i) {
        if (table.ChestChancesDataData[i].Chest == chest)
            return i;
    }
    return SIZE_MAX;
}

TEST(BossChests, TheDifficultyMovesTheSharesWhichAddUpTo100) {
    MetaBossDataRewardChests table = Table({{70, -1}, {25, 0.5f}, {5, 0.5f}});
    // The weights become 70 - 10 = 60, 25 + 5 = 30 and 5 + 5 = 10. At difficulty 50 they are 20,
    // 50 and 30, so the last share grows from 10 to 30.
    table.UpdatePercentsBasedOnDifficulty(10);
    const std::vector<float> shares = table.GetCurrentChances();
    EXPECT_FLOAT_EQ(shares[0], 60);
    EXPECT_FLOAT_EQ(shares[1], 30);
    EXPECT_FLOAT_EQ(shares[2], 10);
    EXPECT_NEAR(std::accumulate(shares.begin(), shares.end(), 0.0f), 100, 1e-4);
    table.UpdatePercentsBasedOnDifficulty(50);
    EXPECT_GT(table.GetCurrentChances()[2], shares[2]) << "a higher difficulty favours the rarer chest";
}

TEST(BossChests, TheDrawTakesTheFirstRunningShareThatReachesIt) {
    // At difficulty 10 the running sums are 60, 90 and 100. A draw of exactly 60 still belongs to
    // the first chest, 60.5 passes to the second and 95 to the third.
    const struct {
        std::vector<std::pair<float, float>> weights;
        int difficulty;
        float draw;
        size_t expected;
    } cases[] = {
        {{{70, -1}, {25, 0.5f}, {5, 0.5f}}, 10, 0, 0},
        {{{70, -1}, {25, 0.5f}, {5, 0.5f}}, 10, 60, 0},
        {{{70, -1}, {25, 0.5f}, {5, 0.5f}}, 10, 60.5f, 1},
        {{{70, -1}, {25, 0.5f}, {5, 0.5f}}, 10, 95, 2},
        // Thirteen equal shares add up to just under 100 in floats: a draw of 100 takes the last.
        {std::vector<std::pair<float, float>>(13, {1, 0}), 1, 100, 12},
        // The last entry with a share, not a trailing empty one.
        {{{1, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 0}, {0, 0}},
         1, 100, 12},
    };
    for (const auto& c : cases) {
        // A new table for each case, so the last drawn chest cannot be left over from the one
        // before.
        MetaBossDataRewardChests table = Table(c.weights);
        EXPECT_EQ(Drawn(table, c.difficulty, c.draw), c.expected) << c.draw;
        EXPECT_EQ(table.CurrentChest, table.ChestChancesDataData[c.expected].Chest) << "kept as the last drawn";
    }
}

TEST(BossChests, WeightsSummingToZeroAreLoggedAndDrawOnlyAtZero) {
    testsupport::LogCapture log;
    // At difficulty 10 both weights are 0: 10 - 10 and -10 + 10. The running sum never gets to 50,
    // so no chest comes out, while a draw of 0 is reached by the first entry.
    MetaBossDataRewardChests table = Table({{10, -1}, {-10, 1}});
    EXPECT_EQ(Drawn(table, 10, 50), SIZE_MAX);
    EXPECT_TRUE(log.Contains("Total percent is zero!"));
    EXPECT_EQ(table.CurrentChest, nullptr);
    EXPECT_EQ(Drawn(table, 10, 0), 0u);
}

}  // namespace
