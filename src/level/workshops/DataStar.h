#pragma once

namespace game {

// One step of a workshop's star ladder.
struct DataStar {
    // Levels from the previous star (from level 0 for the first) to this one.
    int LevelToStar = 0;
    // Production slots the workshop has once this star is reached.
    int NumBuild = 1;
    // Reaching this star multiplies the profit by it.
    float ProfitUpgrade = 0;

    template <class V>
    void Visit(V& v) {
        v("levelToStar", LevelToStar);
        v("numBuild", NumBuild);
        v("profitUpgrade", ProfitUpgrade);
    }
};

}  // namespace game
