#pragma once

#include <cstdint>

#include "engine/ui/RectTransform.h"

namespace engine {

// Counts an enabled UI component on its rectangle so the hit test and the layout pass can skip
// objects without one. Objects with a plain transform are not counted.
inline void CountUiPart(Component& c, uint16_t RectTransform::UiParts::*part, int delta) {
    if (auto* rect = dynamic_cast<RectTransform*>(&c.GetTransform())) {
        uint16_t& n = rect->MutableParts().*part;
        n = static_cast<uint16_t>(delta > 0 ? n + 1 : (n > 0 ? n - 1 : 0));
    }
}

}  // namespace engine
