#pragma once

namespace engine {
class IRandom;
}

namespace game {

// One staff member's summed wardrobe boosts, in percent. All zero until the wardrobe adds the worn
// items' amounts; the staff member reads it when it walks, produces and delivers.
struct Boost {
    // The player's character receives every boost of the worn items, other staff only those for all.
    bool IsPlayerBoost = false;
    // Added to the money a delivery carries.
    float AllProfit = 0;
    // Added to the walking speed.
    float Speed = 0;
    // Taken off the production time.
    float ProductionTime = 0;
    // Chance of instant production.
    float InstanceValue = 0;
    // Chance of a perfect product.
    float PerfectValue = 0;

    // Never with a chance of 0 or less; otherwise when the chance is at least a roll of 0..100.
    bool CanInstance(engine::IRandom& random) const;
    bool IsPerfect(engine::IRandom& random) const;

    // The staff boosts' roll: false for a chance of 0 or less, else whether the chance is at
    // least a draw of 0..100.
    static bool Roll(float chance, engine::IRandom& random);
};

}  // namespace game
