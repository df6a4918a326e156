#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "infrastructure/windows/WindowBase.h"

namespace game {

// The number a hit floats up from where it landed; it goes away after its rise.
class DamageWidget : public WindowBase {
public:
    static constexpr float kRise = 100;
    static constexpr float kRiseSeconds = 0.3f;

    engine::Handle<engine::Text> TextMesh;

    using WindowBase::Init;
    void Init(double value);
};

}  // namespace game
