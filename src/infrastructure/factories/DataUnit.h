#pragma once

#include "engine/scene/Component.h"
#include "infrastructure/enums/UnitType.h"
#include "infrastructure/staticdata/IStaticData.h"

namespace game {

// The template of one unit kind. Any component may stand at the root until the unit classes exist;
// then the root's component narrows to the unit base.
struct DataUnit : IStaticDataWithTemplate<UnitType, engine::Component> {
    template <class V>
    void Visit(V& v) {
        v("Type", Type);
        v("Template", Template);
    }
};

}  // namespace game
