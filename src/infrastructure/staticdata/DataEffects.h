#pragma once

#include <string>
#include <vector>

#include "infrastructure/enums/EffectId.h"

namespace game {

// One effect: its id and the path of its template.
struct EffectProperty {
    EffectId Id = EffectId::None;
    std::string Template;

    template <class V>
    void Visit(V& v) {
        v("Id", Id);
        v("Template", Template);
    }
};

// The effect templates of the effect registry; each id at most once.
struct DataEffects {
    std::vector<EffectProperty> Effects;

    template <class V>
    void Visit(V& v) {
        v("Effects", Effects);
    }
};

}  // namespace game
