#pragma once

namespace game {

// Level counters of one world for analytics. LvlCount and Time are written but never read.
struct AnalyticsData {
    int LvlNum = 1;
    int LvlCount = 1;
    int Time = 0;

    template <class V>
    void Visit(V& v) {
        v("LvlNum", LvlNum);
        v("LvlCount", LvlCount);
        v("Time", Time);
    }
};

}  // namespace game
