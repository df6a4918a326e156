#pragma once

namespace game {

// The investor's timings and rewards: one record for every level.
struct DataInvestor {
    // Seconds from the scene start to the first visit.
    float FirstTime = 10;
    // Seconds from the end of a visit to the next one.
    float BaseTime = 15;
    // Seconds the investor waits before leaving.
    float TimeLeft = 10;
    double BaseMoney = 1000;
    // Of the shop's profit, in the gold reward.
    float MoneyMultiplier = 10;
    int CrystalsCount = 9;
    // The bonus of every fifth claim.
    int AdsCrystalRewardCount = 10;

    template <class V>
    void Visit(V& v) {
        v("firstTime", FirstTime);
        v("baseTime", BaseTime);
        v("timeLeft", TimeLeft);
        v("baseMoney", BaseMoney);
        v("moneyMultiplier", MoneyMultiplier);
        v("crystalsCount", CrystalsCount);
        v("adsCrystalRewardCount", AdsCrystalRewardCount);
    }
};

}  // namespace game
