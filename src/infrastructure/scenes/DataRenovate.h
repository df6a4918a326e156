#pragma once

#include "infrastructure/enums/LevelType.h"
#include "infrastructure/enums/LocationType.h"

namespace game {

// A level's renovation: where the win leads and the gold it needs.
struct DataRenovate {
    bool HideButton = false;
    LocationType NextLevelLocationType = LocationType::Story;
    LevelType NextLevelType = LevelType::Location_1;
    double Price = 0;

    template <class V>
    void Visit(V& v) {
        v("hideButton", HideButton);
        v("nextLevelLocationType", NextLevelLocationType);
        v("nextLevelType", NextLevelType);
        v("price", Price);
    }
};

}  // namespace game
