#pragma once

#include "infrastructure/enums/UnitType.h"
#include "infrastructure/staticdata/IStaticData.h"
#include "level/units/UnitBase.h"

namespace game {

// The template of one unit kind, with a unit body at its root.
struct DataUnit : IStaticDataWithTemplate<UnitType, UnitBase> {
    template <class V>
    void Visit(V& v) {
        v("Type", Type);
        v("Template", Template);
    }
};

}  // namespace game
