#pragma once

#include "engine/core/Object.h"
#include "engine/resources/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "infrastructure/enums/ButtonStateType.h"

namespace game {

// An image showing one of three sprites by button state.
class ButtonImageSwitcher : public engine::Component {
public:
    engine::Handle<engine::Image> Image;
    const engine::Sprite* ActiveSprite = nullptr;
    const engine::Sprite* InactiveSprite = nullptr;
    const engine::Sprite* StopSprite = nullptr;

    // Stop and Inactive have their own sprites; every other state shows the active one.
    void Switch(ButtonStateType state);
};

}  // namespace game
