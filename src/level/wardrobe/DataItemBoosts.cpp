/*
 * Computes the profit amount, which depends on the owning item, and the perfect roll, which uses
 * the amount as its chance.
 */
#include "level/wardrobe/DataItemBoosts.h"

#include "level/boosts/Boost.h"
#include "level/wardrobe/DataItem.h"

namespace game {

float AllProfitBoost::Amount() const {
    const float base = DataItemBoost::Amount();
    if (!_dataItem)
        return base;
    // Level 1 adds nothing; a base of 10 with a growth of 2 gives 10 + 2 x 3 = 16 at level 4.
    return base + _dataItem->Profit() * static_cast<float>(_dataItem->Level() - 1);
}

bool PerfectBoost::IsPerfect(engine::IRandom& random) const {
    return game::Boost::Roll(Amount(), random);
}

}  // namespace game
