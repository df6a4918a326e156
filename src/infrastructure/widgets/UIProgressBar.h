#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

// A filled image with a "current/max" money text.
class UIProgressBar : public engine::Component {
public:
    static constexpr float FILL_SECONDS = 0.3f;

    engine::Handle<engine::Image> Fill;
    engine::Handle<engine::Text> TextMesh;

    // The text at once, the fill over 0.3 s of game time to current / max (0 to 1).
    void UpdateInfo(double currentValue, double maxValue);
    // Hides the bar.
    virtual void Clear();
};

}  // namespace game
