/*
 * Turns a chest table's weights into percent shares for a difficulty, then draws one chest by
 * walking their running sum. Each draw recomputes the shares and leaves them in the entries, where
 * GetCurrentChances reads them.
 */
#include "progression/rewards/MetaBossDataRewardChests.h"

#include <cmath>
#include <limits>

#include "engine/core/Console.h"
#include "engine/core/Random.h"

namespace game {

void MetaBossDataRewardChests::UpdatePercentsBasedOnDifficulty(int difficulty) {
    float sum = 0;
    for (ChestChanceData& entry : ChestChancesDataData) {
        entry.CurrentPercent = entry.BasePercent + entry.ChangePerLevel * static_cast<float>(difficulty);
        sum += entry.CurrentPercent;
    }
    // Guards the division below; on this return the entries hold raw weights, not shares.
    if (std::fabs(sum) <= std::numeric_limits<float>::epsilon()) {
        engine::Console::LogWarning("Total percent is zero!");
        return;
    }
    // Weights of 30 and 10 sum to 40 and become 75 and 25.
    for (ChestChanceData& entry : ChestChancesDataData)
        entry.CurrentPercent = entry.CurrentPercent / sum * 100;
}

std::shared_ptr<const DataChest> MetaBossDataRewardChests::GetRandomChest(int difficulty, engine::IRandom& random) {
    UpdatePercentsBasedOnDifficulty(difficulty);
    const float draw = random.Range(0.0f, 100.0f);
    float running = 0;
    const ChestChanceData* chosen = nullptr;
    const ChestChanceData* lastPositive = nullptr;
    for (const ChestChanceData& entry : ChestChancesDataData) {
        running += entry.CurrentPercent;
        if (entry.CurrentPercent > 0)
            lastPositive = &entry;
        // With shares 75 and 25, a draw of 80 passes the first entry and takes the second. The
        // loop runs on after a hit, so running ends as the full sum.
        if (!chosen && running >= draw)
            chosen = &entry;
    }
    if (!chosen && running > 0)
        chosen = lastPositive;
    CurrentChest = chosen ? chosen->Chest : nullptr;
    return CurrentChest;
}

std::vector<float> MetaBossDataRewardChests::GetCurrentChances() const {
    std::vector<float> out;
    for (const ChestChanceData& entry : ChestChancesDataData)
        out.push_back(entry.CurrentPercent);
    return out;
}

}  // namespace game
