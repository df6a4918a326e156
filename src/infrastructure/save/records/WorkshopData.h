#pragma once

#include "engine/data/Dictionary.h"
#include "infrastructure/enums/WorkshopType.h"

namespace game {

// Level of every built workshop of one world; a workshop missing here is not built.
struct WorkshopData {
    engine::Dictionary<WorkshopType, int> WorkshopsLevels;

    template <class V>
    void Visit(V& v) {
        v("WorkshopsLevels", WorkshopsLevels);
    }
};

}  // namespace game
