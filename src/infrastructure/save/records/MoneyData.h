#pragma once

namespace game {

// Gold of one world.
struct MoneyData {
    double Money = 10;

    template <class V>
    void Visit(V& v) {
        v("Money", Money);
    }
};

}  // namespace game
