#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace game {

// Gives a mask image the button's own sprite when it starts, so the mask follows the button's art.
class ButtonAnimationWithMask : public engine::Component {
public:
    engine::Handle<engine::Button> Button;
    engine::Handle<engine::Image> MaskImage;

protected:
    void Start() override;
};

}  // namespace game
