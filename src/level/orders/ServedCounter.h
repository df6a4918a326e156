#pragma once

namespace game {

// Customers served since the process started; the order point counts each completed order.
struct ServedCounter {
    static inline int Served = 0;
    static void Reset() { Served = 0; }
};

}  // namespace game
