#pragma once

#include "engine/data/Enum.h"

namespace engine {

// Easing curves: progress 0..1 in, eased progress out (0 at 0 and 1 at 1; OutBack overshoots).
#define ANVIL_EASE(X)                                                                                  \
    X(Linear, 0)                                                                                       \
    X(InSine)                                                                                          \
    X(OutSine) X(InOutSine) X(InQuad) X(OutQuad) X(InOutQuad) X(InCubic) X(OutCubic) X(InOutCubic)     \
        X(InQuart) X(OutQuart) X(InOutQuart) X(InExpo) X(OutExpo) X(InOutExpo) X(OutBack) X(OutBounce) \
            X(InOutFlash)
ANVIL_ENUM(Ease, ANVIL_EASE)

// An unknown value (a bad number in a file) eases linearly.
float Evaluate(Ease ease, float t);

}  // namespace engine
