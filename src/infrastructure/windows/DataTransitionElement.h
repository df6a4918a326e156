#pragma once

#include "infrastructure/staticdata/IStaticData.h"
#include "infrastructure/windows/TransitionElementBase.h"

namespace game {

// The template of a sliding element keyed by a value of TKey. The game loads no records of it.
template <typename TKey>
struct DataTransitionElement : IStaticDataWithTemplate<TKey, TransitionElementBase> {
    template <class V>
    void Visit(V& v) {
        v("Type", this->Type);
        v("Template", this->Template);
    }
};

}  // namespace game
