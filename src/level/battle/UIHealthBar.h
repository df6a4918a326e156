#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

// An enemy's remaining hit points: the short money text and a fill that slides to the share left;
// an empty bar goes away once its fill has slid.
class UIHealthBar : public engine::Component {
public:
    static constexpr float kFillSeconds = 0.3f;

    engine::Handle<engine::Image> Fill;
    engine::Handle<engine::Text> TextMesh;
    // The fill shows the share by its x scale instead of its fill amount.
    bool UseScale = false;

    virtual void UpdateInfo(double current, double maximum);
};

}  // namespace game
