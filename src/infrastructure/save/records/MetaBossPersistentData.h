/*
 * Holds one boss's saved state; a fresh record is closed, at difficulty 1, with both ticket
 * counters at 2.
 */
#pragma once

namespace game {

struct MetaBossPersistentData {
    bool IsOpen = false;
    int TicketCount = 2;
    int TicketCountADS = 2;
    int Difficulty = 1;

    template <class V>
    void Visit(V& v) {
        v("IsOpen", IsOpen);
        v("TicketCount", TicketCount);
        v("TicketCountADS", TicketCountADS);
        v("Difficulty", Difficulty);
    }
};

}  // namespace game
