#pragma once

#include "engine/ui/RectTransform.h"
#include "infrastructure/enums/HUDElementId.h"
#include "infrastructure/staticdata/IStaticData.h"

namespace game {

// The template of one HUD element, a UI rectangle.
struct DataHUDElement : IStaticDataWithTemplate<HUDElementId, engine::RectTransform> {
    template <class V>
    void Visit(V& v) {
        v("Type", Type);
        v("Template", Template);
    }
};

}  // namespace game
