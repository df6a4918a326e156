#pragma once

#include <optional>
#include <string>

namespace game {

// A boost's factor and end time.
struct MoneyBoostPersistentData {
    float Multiplier = 0;
    std::optional<std::string> Time;

    template <class V>
    void Visit(V& v) {
        v("Multiplier", Multiplier);
        v("Time", Time);
    }
};

}  // namespace game
