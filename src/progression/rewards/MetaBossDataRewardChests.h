#pragma once

#include <memory>
#include <string>
#include <vector>

#include "progression/rewards/DataReward.h"

namespace game {

class DataChest;

// One chest of a boss's chest table: its weight at difficulty 0, what each difficulty step adds, and
// its share after the last update, in percent.
struct ChestChanceData {
    std::string ChestPath;
    // Filled by the loader.
    std::shared_ptr<const DataChest> Chest;
    float BasePercent = 0;
    float ChangePerLevel = 0;
    float CurrentPercent = 0;

    template <class V>
    void Visit(V& v) {
        // The saved data spells the name with a Cyrillic capital Es (U+0421) as its fifth letter.
        v("Data\u0421hest", ChestPath);
        v("BasePercent", BasePercent);
        v("ChangePerLevel", ChangePerLevel);
    }
};

// A boss's reward: one chest drawn by the difficulty. The current percents stay on the shared record,
// so every reader sees the last update.
class MetaBossDataRewardChests : public DataReward {
public:
    std::vector<ChestChanceData> ChestChancesDataData;
    std::shared_ptr<const DataChest> CurrentChest;

    // The highest difficulty a boss reaches by default.
    static constexpr int kMaxDifficulty = 51;

    double Count() const override { return static_cast<double>(ChestChancesDataData.size()); }

    // Weights at the difficulty, then shares of their sum in percent; a zero sum is logged and kept.
    void UpdatePercentsBasedOnDifficulty(int difficulty);
    // The first entry whose running share reaches the draw (0 to 100); a draw no sum reaches (100
    // over a float sum just under it) takes the last entry with a share above 0.
    std::shared_ptr<const DataChest> GetRandomChest(int difficulty, engine::IRandom& random);
    std::vector<float> GetCurrentChances() const;

    template <class V>
    void Visit(V& v) {
        v("textSpriteAsset", TextSpriteNames);
        v("chestChancesDataData", ChestChancesDataData);
    }
};

}  // namespace game
