#pragma once

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"
#include "infrastructure/enums/ButtonStateType.h"

namespace game {

// A text coloured by button state.
class ButtonTextColorSwitcher : public engine::Component {
public:
    engine::Handle<engine::Text> TextMesh;
    engine::Color ActiveColor;
    engine::Color InactiveColor;
    engine::Color StopColor;

    // Stop and Inactive have their own colours; every other state takes the active one.
    void Switch(ButtonStateType state);
};

}  // namespace game
