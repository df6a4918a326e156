#pragma once

#include "infrastructure/enums/RarityType.h"

namespace game {

// One row of a rarity chance table: the rarity and its chance in percent (the arena's forge).
struct RarityInfo {
    game::RarityType RarityType = game::RarityType::Common;
    float Value = 0;

    template <class V>
    void Visit(V& v) {
        v("RarityType", RarityType);
        v("Value", Value);
    }
};

}  // namespace game
