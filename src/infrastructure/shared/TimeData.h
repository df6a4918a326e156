#pragma once

#include <cstdint>

namespace game {

// A fixed duration of whole days, hours and minutes.
struct TimeData {
    int32_t Days = 0;
    int32_t Hours = 0;
    int32_t Minutes = 0;

    template <class V>
    void Visit(V& v) {
        v("Days", Days);
        v("Hours", Hours);
        v("Minutes", Minutes);
    }
};

}  // namespace game
