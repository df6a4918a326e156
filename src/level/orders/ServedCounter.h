#pragma once

namespace game {

// Customers served since the process started, and the gold their deliveries paid; the order point
// counts each completed order and adds each payment.
struct ServedCounter {
    static inline int Served = 0;
    static inline double Paid = 0;
    static void Reset() {
        Served = 0;
        Paid = 0;
    }
};

}  // namespace game
