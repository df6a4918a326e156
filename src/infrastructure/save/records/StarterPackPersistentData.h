#pragma once

#include <string>

namespace game {

// The main starter-pack offer. ShowCount is written but never read.
struct StarterPackPersistentData {
    std::string Time;
    std::string CountdownTime;
    int ShowCount = 0;
    bool IsStart = false;

    template <class V>
    void Visit(V& v) {
        v("Time", Time);
        v("CountdownTime", CountdownTime);
        v("ShowCount", ShowCount);
        v("IsStart", IsStart);
    }
};

// The arena pack offer.
struct MetaStarterPackPersistentData {
    std::string Time;
    std::string CountdownTime;
    int OfferIndex = 0;

    template <class V>
    void Visit(V& v) {
        v("Time", Time);
        v("CountdownTime", CountdownTime);
        v("OfferIndex", OfferIndex);
    }
};

}  // namespace game
